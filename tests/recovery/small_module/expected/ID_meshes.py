mesh_flag_river = 0
mesh_pic_harbour = 1
