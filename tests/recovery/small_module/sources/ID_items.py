itm_bone_club = 0
itm_oar = 1
itm_ferry_ticket = 2
