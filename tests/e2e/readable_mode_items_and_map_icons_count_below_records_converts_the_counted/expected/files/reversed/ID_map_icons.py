icon_camp = 0
