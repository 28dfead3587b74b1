from header_factions import *

factions = [
    ("commoners", "Commoners", 0, 1.0, [], []),
    ("kingdom_1", "Swadia", 0, 1.0, [], []),
    ("kingdom_1", "Swadia Rebels", 0, 1.0, [], []),
]
