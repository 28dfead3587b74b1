from header_meshes import *

meshes = [
    ("flag_river", 0, "flag_river", 0.0, 0.0, 0.0, -90.0, 0.0, 90.0, 1.0, 1.0, 1.0),
    ("pic_map", 4, "pic_map", 0.5, 0.0, -0.2, 0.0, 0.0, 0.0, 2.0, 2.0, 2.0),
]
