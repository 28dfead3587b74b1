psys_a = 0
