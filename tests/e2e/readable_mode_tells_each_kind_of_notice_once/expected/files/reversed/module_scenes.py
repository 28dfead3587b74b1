from header_scenes import *

scenes = [
    ("Quay", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], ["", ""]),
    ("Yard", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], [""]),
]
