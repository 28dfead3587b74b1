menu_start_game_0 = 0
menu_town = 1
