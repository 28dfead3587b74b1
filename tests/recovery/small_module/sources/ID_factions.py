fac_no_faction = 0
fac_river_clans = 1
fac_outlaws = 2
fac_merchants = 3
