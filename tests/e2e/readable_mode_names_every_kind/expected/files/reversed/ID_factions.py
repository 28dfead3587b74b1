fac_commoners = 0
fac_kingdom_1 = 1
