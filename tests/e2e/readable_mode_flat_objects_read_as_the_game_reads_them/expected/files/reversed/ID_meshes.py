mesh_flag_river = 0
mesh_pic_map = 1
