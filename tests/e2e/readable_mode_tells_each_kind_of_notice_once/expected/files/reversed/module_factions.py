from header_factions import *

factions = [
    ("a", "A", 0, 1.0, [("b", 0.5), ("c", -0.5)], []),
    ("b", "B", 0, 1.0, [("c", 0.1)], []),
    ("c", "C", 0, 1.0, [], []),
]
