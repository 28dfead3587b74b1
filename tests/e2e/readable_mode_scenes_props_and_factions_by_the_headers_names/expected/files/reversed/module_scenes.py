from header_scenes import *

scenes = [
    ("cellar", sf_indoors|sf_force_skybox|0x2000, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["", "ferry_landing"], []),
    ("ferry_landing", sf_generate|sf_randomize|sf_auto_entry_points, "none", "none", (0.0, 0.0), (120.0, 120.0), -0.5,
        "0x0000000030000500", [], []),
    ("plain", 16384, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], []),
]
