from header_factions import *

factions = [
    ("a", "A", 0, 1.0, [], []),
]
