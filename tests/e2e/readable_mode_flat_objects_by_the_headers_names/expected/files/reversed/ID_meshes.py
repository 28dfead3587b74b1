mesh_flag_river = 0
mesh_odd_bits = 1
mesh_plain = 2
