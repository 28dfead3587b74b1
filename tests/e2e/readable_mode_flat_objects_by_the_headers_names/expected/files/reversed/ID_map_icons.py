icon_ferry_boat = 0
icon_odd_icon = 1
