itm_oar = 0
itm_round_shield = 1
itm_ticket = 2
itm_arrows = 3
itm_falchion = 4
