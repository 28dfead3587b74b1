script_hostile = 0
