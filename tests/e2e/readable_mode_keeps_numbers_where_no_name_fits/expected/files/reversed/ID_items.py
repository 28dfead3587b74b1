itm_only = 0
