fac_a_b_ = 0
fac_Upper = 1
