p_main_party = 0
p_town_1 = 1
p_bandit_lair = 2
p_lost_caravan = 3
