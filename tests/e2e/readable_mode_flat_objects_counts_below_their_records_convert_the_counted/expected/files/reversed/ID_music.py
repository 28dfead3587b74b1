track_a = 0
