scn_a = 0
