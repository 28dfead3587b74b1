p_a = 0
p_b = 1
p_c = 2
p_d = 3
p_e = 4
p_f = 5
p_g = 6
