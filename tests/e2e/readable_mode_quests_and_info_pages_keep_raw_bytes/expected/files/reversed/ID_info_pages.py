ip_sailing = 0
# not a Python name: "ip_tab	bed" = 1
# not a Python name: "ip_a b\"\\" = 2
ip_empty = 3
