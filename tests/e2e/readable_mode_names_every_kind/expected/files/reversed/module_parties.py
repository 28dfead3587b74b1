from ID_factions import *
from ID_party_templates import *
from header_parties import *

parties = [
    ("main_party", "Main Party", 0, 0, pt_looters, fac_commoners, 0, ai_bhvr_hold, 0, (0.0, 0.0), []),
    ("town_1", "Sargoth", 0, 0, pt_looters, fac_commoners, 0, ai_bhvr_hold, 0, (10.0, 20.0), []),
]
