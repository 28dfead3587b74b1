trp_first = 0
trp_second = 1
