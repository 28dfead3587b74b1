tableau_game_banner = 0
