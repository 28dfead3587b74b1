trp_ferryman = 0
trp_ferry_chest = 1
trp_harbour_master = 2
