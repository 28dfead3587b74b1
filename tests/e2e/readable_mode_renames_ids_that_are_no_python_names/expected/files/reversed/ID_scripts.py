script_init_game = 0
script_other = 1
