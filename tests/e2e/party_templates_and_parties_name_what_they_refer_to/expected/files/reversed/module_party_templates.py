from ID_troops import *
from ID_factions import *
from ID_menus import *
from header_parties import *

party_templates = [
    ("none", "None", 0, 0, fac_commoners, 0, []),
    ("guards", "Town Guards", 2, menu_town, fac_kingdom_1, aggressiveness_2|0x1, [(trp_guard, 5, 10), 0, (2, 1, 1, 0x8)]),
    ("odd", "Odd", 0, 5, 1, 0, [0, 0, 0, 0, 0, (-1, 5, 9)]),
    ("Bandits", "Bandits", 0, 0, 9, 0, [(trp_player, 3, 6, pmf_is_prisoner)]),
]
