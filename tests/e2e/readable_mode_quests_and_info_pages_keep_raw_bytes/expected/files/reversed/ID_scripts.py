script_check_quests = 0
