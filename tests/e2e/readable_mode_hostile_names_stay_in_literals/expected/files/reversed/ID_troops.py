trp_a_b_ = 0
