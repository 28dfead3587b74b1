menu_harbour = 0
menu_ferry_menu = 1
