scn_landing = 0
scn_dock = 1
scn_dock = 2
scn_exit = 3
scn_harbour_town = 4
