psys_spray = 0
psys_mist = 1
psys_big_smoke = 2
psys_odd_one_ = 3
