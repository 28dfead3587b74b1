from header_factions import *

factions = [
    ("commoners", "Commoners", 0, 0.0, [("kingdom_1", 0.5)], [], 0),
    ("kingdom_1", "Kingdom of Swadia", 0, 0.0, [], [], 0),
]
