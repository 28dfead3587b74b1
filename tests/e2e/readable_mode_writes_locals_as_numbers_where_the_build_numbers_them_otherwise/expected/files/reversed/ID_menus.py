menu_dock = 0
