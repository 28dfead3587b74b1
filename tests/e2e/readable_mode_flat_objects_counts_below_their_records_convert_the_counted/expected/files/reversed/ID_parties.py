p_a = 0
