scn_landing = 0
scn_quay = 1
scn_town = 2
