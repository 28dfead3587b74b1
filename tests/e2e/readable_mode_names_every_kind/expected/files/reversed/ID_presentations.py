prsnt_game_credits = 0
