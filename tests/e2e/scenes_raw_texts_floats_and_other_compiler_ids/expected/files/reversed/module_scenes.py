# -*- coding: utf-8 -*-
from header_scenes import *

scenes = [
    ("quay__q__", 4294967296, "quay mesh", "bo_quay ", (-0.0, 0.05), (1e-05, 100.0), -12.345678,
        "0x0000000030000500000d2348000034cd00004b34000059be", [], [], "outer \"x\" \\y"),
    ("Right", 0, "sword_c ", "bo_\xff你", (0.0, 0.0), (1.0, 1.0), 1234567.0,
        "terrain code", ["Right"], [], ""),
    ("Other", 0, "none", "none", (0.0, 0.0), (1.0, 1.0), 0.0,
        "0x0", [], []),
]
