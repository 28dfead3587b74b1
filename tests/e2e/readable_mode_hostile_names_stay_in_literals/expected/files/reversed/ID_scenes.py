scn_dock = 0
