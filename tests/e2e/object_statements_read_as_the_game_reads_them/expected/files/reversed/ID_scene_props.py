spr_gate = 0
spr_post = 1
spr_barrel = 2
