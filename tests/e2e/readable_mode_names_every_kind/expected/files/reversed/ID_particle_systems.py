psys_fire = 0
