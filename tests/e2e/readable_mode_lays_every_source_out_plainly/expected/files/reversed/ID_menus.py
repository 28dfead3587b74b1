menu_camp = 0
