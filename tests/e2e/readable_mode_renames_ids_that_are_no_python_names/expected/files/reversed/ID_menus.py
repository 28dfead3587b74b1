menu_dock_side = 0
