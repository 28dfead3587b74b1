from header_factions import *

factions = [
    ("Rebels", "Rebels", 0, 0.0, [], [], 0),
    ("guards", "Guards", 0, 0.0, [], [], 0),
]
