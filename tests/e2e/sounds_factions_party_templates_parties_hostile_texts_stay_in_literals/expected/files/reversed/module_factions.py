# -*- coding: utf-8 -*-
from header_factions import *

factions = [
    ("a_b_", "N\"a\\me\x80", 0, 1.0, [("Upper", 0.5)], ["r\"\\"]),
    ("Upper", "中文", 0, 1.0, [], []),
]
