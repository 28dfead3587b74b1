from header_scenes import *

scenes = [
    ("town_1_center", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), -0.5,
        "0x0000000030000500000d2348000034cd00004b34000059be", [], []),
]
