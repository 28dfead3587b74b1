from header_factions import *

factions = [
    ("commoners", "The Commoners", 0, 0.1, [], []),
    ("river_clans", "River Clans", ff_always_hide_label|max_player_rating(-30), 0.8, [], ["Oar Master", "Chief"], 3368652),
    ("odd_bits", "Odd Bits", ff_always_hide_label|0x10006, 1.0, [], []),
]
