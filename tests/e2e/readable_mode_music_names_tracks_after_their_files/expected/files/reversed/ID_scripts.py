script_play_tracks = 0
