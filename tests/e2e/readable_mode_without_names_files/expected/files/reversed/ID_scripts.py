script_game_start = 0
