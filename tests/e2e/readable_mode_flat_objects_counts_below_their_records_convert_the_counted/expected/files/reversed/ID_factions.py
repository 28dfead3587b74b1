fac_a = 0
