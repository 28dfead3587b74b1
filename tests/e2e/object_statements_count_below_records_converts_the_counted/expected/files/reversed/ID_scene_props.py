spr_chest = 0
