p_main_party = 0
p_town_1 = 1
