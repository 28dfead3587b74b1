from ID_factions import *
from header_parties import *

party_templates = [
    ("t__", "\x00\r\"x", 0, 0, fac_a_b_, 0, [(0, 1, 1)]),
]
