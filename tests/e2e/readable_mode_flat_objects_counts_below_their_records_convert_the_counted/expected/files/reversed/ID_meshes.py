mesh_a = 0
