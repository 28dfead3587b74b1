script_count_down = 0
