p_main_party = 0
p_ferry_dock = 1
