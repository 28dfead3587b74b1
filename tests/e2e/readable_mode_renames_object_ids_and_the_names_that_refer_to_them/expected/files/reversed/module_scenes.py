from header_scenes import *

scenes = [
    ("Landing", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["sea_side"], ["chest_a"]),
    ("sea_side", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [""], []),
]
