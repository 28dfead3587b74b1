mesh_flag_river = 0
mesh_two_words = 1
mesh_a_b_c_ = 2
mesh_dup = 3
mesh_dup = 4
