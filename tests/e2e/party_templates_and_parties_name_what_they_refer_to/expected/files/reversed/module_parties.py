from ID_troops import *
from ID_factions import *
from ID_party_templates import *
from ID_parties import *
from ID_menus import *
from header_parties import *

parties = [
    ("main_party", "Main Party", 1, 0, pt_none, fac_commoners, 0, ai_bhvr_hold, 0, (17.0, 52.5), [(trp_player, 1, 0)]),
    ("town_1", "Sargoth", 2, menu_town, pt_guards, fac_kingdom_1, aggressiveness_2|0x1, ai_bhvr_patrol_party, 0, (-10.25, 0.001), [(trp_guard, 12, 0x4), (2, 1, 0)], 135),
    ("raiders", "Raiders", 0, 5, 3, 1, 0, ai_bhvr_negotiate_party, p_town_1, (-0.05, 1e-05), [], 57.2958),
]
