from header_factions import *

factions = [
    ("commoners", "Commoners", 0, 0.1, [("kingdom_1", 0.05), ("dup", 0.25)], []),
    ("kingdom_1", "Kingdom of Swadia", 0, 1.0, [("outlaws", 0.3)], ["Knight", ""], 3368652),
    ("dup", "Dup A", 0, 0.0, [("commoners", -0.5), ("dup", 0.7)], []),
    ("dup", "Dup B", 0, -0.0, [("outlaws", 1e-05)], []),
    ("outlaws", "Outlaws", 0, 0.5, [("kingdom_1", -0.0)], [], 0),
    ("outlaws", "Outlaws Two", ff_always_hide_label, 0.5, [], ["Boss"]),
]
