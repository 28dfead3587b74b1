scn_landing = 0
scn_sea_side = 1
