trp_player = 0
trp_guard = 1
trp_grey_ghost = 2
trp_odd_skin = 3
