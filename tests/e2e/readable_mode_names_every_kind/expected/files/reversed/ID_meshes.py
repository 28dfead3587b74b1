mesh_pic_bandits = 0
