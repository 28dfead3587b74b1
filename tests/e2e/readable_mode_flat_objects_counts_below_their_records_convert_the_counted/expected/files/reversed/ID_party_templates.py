pt_a = 0
