from header_scenes import *

scenes = [
    ("a", 0, "none", "none", (0.0, 0.0), (1.0, 1.0), 0.0,
        "0x0", [], []),
]
