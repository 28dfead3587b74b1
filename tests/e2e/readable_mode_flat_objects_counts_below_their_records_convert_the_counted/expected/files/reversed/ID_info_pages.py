ip_a = 0
