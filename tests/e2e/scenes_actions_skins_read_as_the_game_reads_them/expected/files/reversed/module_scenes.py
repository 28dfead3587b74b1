from header_scenes import *

scenes = [
    ("Landing", sf_generate, "none", "bo_landing", (0.0, 0.0), (120.0, 120.0), -0.2,
        "0x0000000030000500000d2348000034cd00004b34000059be", ["", "exit", "Town"], ["guard"]),
    ("Quay", 0, "quay mesh", "bo_quay ", (-60.0, 0.9), (100.0, 100.0), 0.0,
        "0x1", [""], [], "sea"),
    ("Town", sf_indoors, "none", "none", (0.0, 0.0), (1.0, 1.0), 0.0,
        "0x0", [], []),
]
