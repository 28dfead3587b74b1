mst_town_fight = 0
