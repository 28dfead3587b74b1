from header_scenes import *

scenes = [
    ("dock", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), -0.5,
        "0x0", [], ["a_b_"]),
]
