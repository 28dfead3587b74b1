ip_sailing = 0
ip_tab_bed = 1
ip_a_b__ = 2
ip_empty = 3
