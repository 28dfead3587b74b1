icon_ferry_boat = 0
icon_watchtower = 1
icon_buoy = 2
icon_camp = 3
