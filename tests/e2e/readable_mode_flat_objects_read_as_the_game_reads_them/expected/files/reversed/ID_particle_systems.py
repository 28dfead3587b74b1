psys_spray = 0
psys_mist = 1
