from header_factions import *

factions = [
    ("commoners", "Commoners", 0, 0.1, [("river_clans", 0.05), ("outlaws", -0.5)], []),
    ("river_clans", "River Clans", 0, 0.8, [("outlaws", -0.3)], ["Oarsman", "Chief"], 3368652),
    ("outlaws", "Outlaws", ff_always_hide_label, 1.0, [], [], 0),
]
