skl_a = 0
