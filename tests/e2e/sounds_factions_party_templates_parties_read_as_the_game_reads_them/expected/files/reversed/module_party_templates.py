from ID_factions import *
from header_parties import *

party_templates = [
    ("smugglers", "Smugglers", 3, 0, fac_outlaws, aggressiveness_3|0x3, [(41, 3, 9), (42, 1, 2, pmf_is_prisoner)]),
    ("odd", "Odd", 0, 5, fac_river_clans, 0, [0, 0, 0, 0, 0, (-1, 5, 9)]),
]
