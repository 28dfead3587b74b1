menu_town_menu = 0
menu_camp = 1
