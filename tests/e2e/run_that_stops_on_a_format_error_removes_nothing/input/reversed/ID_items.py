itm_a = 0
