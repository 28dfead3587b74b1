ip_river_trade = 0
