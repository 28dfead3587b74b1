itm_sword = 0
itm_sword = 1
