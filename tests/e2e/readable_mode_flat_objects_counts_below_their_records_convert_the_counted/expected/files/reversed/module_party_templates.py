from ID_factions import *
from header_parties import *

party_templates = [
    ("a", "A", 0, 0, fac_a, 0, []),
]
