script_s = 0
