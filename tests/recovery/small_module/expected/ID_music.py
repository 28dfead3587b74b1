track_harbour_theme = 0
track_storm = 1
