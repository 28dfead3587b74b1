trp_rebel = 0
trp_guard = 1
