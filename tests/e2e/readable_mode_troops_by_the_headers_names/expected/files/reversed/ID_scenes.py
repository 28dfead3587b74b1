scn_landing = 0
scn_dock = 1
