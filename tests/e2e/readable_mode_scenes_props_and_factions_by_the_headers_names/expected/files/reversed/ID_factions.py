fac_commoners = 0
fac_river_clans = 1
fac_odd_bits = 2
