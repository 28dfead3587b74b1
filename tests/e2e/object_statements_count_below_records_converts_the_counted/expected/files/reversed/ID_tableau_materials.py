tableau_banner = 0
