script_check_gold = 0
script_idle = 1
