icon_player = 0
icon_town = 1
icon_bandit_lair = 2
