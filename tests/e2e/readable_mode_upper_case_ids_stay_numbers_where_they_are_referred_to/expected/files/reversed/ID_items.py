itm_Sword = 0
itm_spear = 1
