icon_watchtower = 0
# not a Python name: "icon_ferry boat" = 1
icon_harbour_flag = 2
icon_buoy = 3
icon_camp = 4
