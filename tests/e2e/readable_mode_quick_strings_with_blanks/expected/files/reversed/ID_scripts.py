script_greet = 0
