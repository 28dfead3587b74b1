ip_sailing = 0
ip_harbour = 1
