script_compare = 0
