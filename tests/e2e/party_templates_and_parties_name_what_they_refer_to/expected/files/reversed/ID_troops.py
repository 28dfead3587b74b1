trp_player = 0
trp_guard = 1
trp_Chief = 2
