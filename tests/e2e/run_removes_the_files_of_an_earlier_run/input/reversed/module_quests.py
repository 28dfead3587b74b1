quests = []
