psys_water_spray = 0
psys_drops = 1
psys_odd_bits = 2
