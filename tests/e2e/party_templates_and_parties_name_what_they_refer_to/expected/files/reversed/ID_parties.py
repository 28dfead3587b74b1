p_main_party = 0
p_town_1 = 1
p_raiders = 2
