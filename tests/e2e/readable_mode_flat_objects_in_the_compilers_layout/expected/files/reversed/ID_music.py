track_harbour_theme = 0
track_1 = 1
