spr_mooring_post = 0
spr_harbour_gate = 1
