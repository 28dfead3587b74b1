scn_ferry_landing = 0
scn_harbour_town = 1
