itm_no_item = 0
itm_sword = 1
