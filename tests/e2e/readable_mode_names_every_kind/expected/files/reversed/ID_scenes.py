scn_town_1_center = 0
