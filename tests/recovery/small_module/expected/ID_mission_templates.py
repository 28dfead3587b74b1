mst_ferry_crossing = 0
mst_empty_mission = 1
