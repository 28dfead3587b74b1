itm_sword = 0
itm_oar = 1
itm_ticket = 2
itm_bolts = 3
