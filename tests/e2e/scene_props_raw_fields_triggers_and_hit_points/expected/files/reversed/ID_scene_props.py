spr_mooring_post = 0
spr_harbour_gate = 1
spr_dup = 2
spr_dup = 3
