from ID_party_templates import *
from ID_map_icons import *
from header_parties import *

parties = [
    ("main_party", "Main Party", icon_player|pf_always_visible|pf_label_large, 0, pt_steppe_bandits, 0, 0, ai_bhvr_hold, 0, (17.0, 52.5), [(0, 1, 0)]),
    ("town_1", "Town of Sargoth", icon_town|pf_is_static|pf_always_visible|pf_label_large, 0, pt_steppe_bandits, 0, soldier_personality, ai_bhvr_in_town, 0, (10.0, 20.0), [(0, 12, 0), (0, 2, pmf_is_prisoner)]),
    ("bandit_lair", "Bandit Lair", icon_bandit_lair|carries_goods(3)|pf_disabled|0x8000, 0, pt_steppe_bandits, 0, escorted_merchant_personality|banditness, ai_bhvr_attack_party, 0, (-5.0, 3.0), []),
    ("lost_caravan", "Lost Caravan", 9|0xff00000000000000, 0, pt_merchant_caravan, 0, courage_12, 0xc, 0, (0.0, 0.0), [(0, 1, 0x4)]),
]
