from header_meshes import *

meshes = [
    ("pic_bandits", 0, "pic_bandits", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0),
]
