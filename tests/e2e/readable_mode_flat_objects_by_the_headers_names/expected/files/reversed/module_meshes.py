from header_meshes import *

meshes = [
    ("flag_river", render_order_plus_1, "flag_river_a", 0.0, 0.0, 0.0, -90.0, 0.0, 90.0, 1.0, 1.0, 1.0),
    ("odd_bits", render_order_plus_1|0x4, "pic_map", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0),
    ("plain", 4, "pic_plain", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0),
]
