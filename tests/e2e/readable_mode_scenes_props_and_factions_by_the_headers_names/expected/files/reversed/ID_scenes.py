scn_cellar = 0
scn_ferry_landing = 1
scn_plain = 2
