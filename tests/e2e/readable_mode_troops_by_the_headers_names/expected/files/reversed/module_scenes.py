from header_scenes import *

scenes = [
    ("Landing", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], []),
    ("Dock", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], []),
]
