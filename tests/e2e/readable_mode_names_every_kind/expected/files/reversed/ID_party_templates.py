pt_looters = 0
