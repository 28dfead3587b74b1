spr_mooring_post = 0
spr_harbour_gate = 1
spr_river_barrier = 2
spr_odd_bits = 3
