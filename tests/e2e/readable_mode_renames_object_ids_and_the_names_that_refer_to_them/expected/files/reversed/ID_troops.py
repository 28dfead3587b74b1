trp_chest_a = 0
trp_guard = 1
