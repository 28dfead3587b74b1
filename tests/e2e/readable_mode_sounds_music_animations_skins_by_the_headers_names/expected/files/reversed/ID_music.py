track_harbour_theme = 0
track_storm_at_sea = 1
