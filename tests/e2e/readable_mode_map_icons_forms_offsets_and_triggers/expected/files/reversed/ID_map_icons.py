icon_watchtower = 0
icon_ferry_boat = 1
icon_harbour_flag = 2
icon_buoy = 3
icon_camp = 4
