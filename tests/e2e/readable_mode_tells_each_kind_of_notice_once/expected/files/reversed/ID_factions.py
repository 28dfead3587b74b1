fac_a = 0
fac_b = 1
fac_c = 2
