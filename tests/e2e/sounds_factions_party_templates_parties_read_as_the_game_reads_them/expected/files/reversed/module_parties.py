from ID_factions import *
from ID_party_templates import *
from header_parties import *

parties = [
    ("main_party", "Main Party", 1, 0, pt_smugglers, fac_commoners, 0, ai_bhvr_hold, 0, (17.0, 52.5), [(0, 1, 0)]),
    ("ferry_dock", "Ferry Dock", 1|pf_is_ship, 0, pt_odd, fac_outlaws, 0x3, ai_bhvr_hold, 0, (41.25, -12.5), [(41, 2, 0)], 135),
]
