trp_guard = 0
trp_captain = 1
