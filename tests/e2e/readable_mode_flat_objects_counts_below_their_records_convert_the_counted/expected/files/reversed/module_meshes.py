from header_meshes import *

meshes = [
    ("a", 0, "a", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
]
