mesh_flag_river = 0
# not a Python name: "mesh_two words" = 1
# not a Python name: "mesh_a\"b\\c\xff" = 2
mesh_dup = 3
mesh_dup = 4
