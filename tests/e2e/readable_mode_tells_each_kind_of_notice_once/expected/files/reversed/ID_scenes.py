scn_quay = 0
scn_yard = 1
