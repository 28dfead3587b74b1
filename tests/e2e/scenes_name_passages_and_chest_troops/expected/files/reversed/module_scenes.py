from header_scenes import *

scenes = [
    ("Landing", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["", "exit", "Dock", ""], ["chest_a", "guard"]),
    ("Dock", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["Dock", ""], ["chest_a", "", ""]),
    ("Dock", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", [], []),
    ("exit", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["Harbour_Town", ""], []),
    ("Harbour_Town", 0, "none", "none", (0.0, 0.0), (100.0, 100.0), 0.0,
        "0x1", ["Dock"], ["guard"], "sea"),
]
