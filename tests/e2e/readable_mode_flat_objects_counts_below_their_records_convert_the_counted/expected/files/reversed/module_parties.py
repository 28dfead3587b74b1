from ID_factions import *
from ID_party_templates import *
from header_parties import *

parties = [
    ("a", "A", 0, 0, pt_a, fac_a, 0, ai_bhvr_hold, 0, (1.0, 2.0), []),
]
