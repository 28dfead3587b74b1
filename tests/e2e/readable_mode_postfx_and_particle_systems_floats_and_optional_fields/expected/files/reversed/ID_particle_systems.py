psys_spray = 0
psys_mist = 1
# not a Python name: "psys_big smoke" = 2
# not a Python name: "psys_odd\"one\\" = 3
