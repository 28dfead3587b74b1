fac_commoners = 0
fac_kingdom_1 = 1
fac_dup = 2
fac_dup = 3
fac_outlaws = 4
fac_outlaws = 5
