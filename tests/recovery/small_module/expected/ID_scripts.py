script_update_ferries = 0
script_game_start = 1
