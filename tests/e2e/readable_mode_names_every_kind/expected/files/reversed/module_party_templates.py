from ID_factions import *
from header_parties import *

party_templates = [
    ("looters", "Looters", 0, 0, fac_commoners, 0, []),
]
