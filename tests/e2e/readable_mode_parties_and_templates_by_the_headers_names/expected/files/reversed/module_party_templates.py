from ID_map_icons import *
from header_parties import *

party_templates = [
    ("steppe_bandits", "Steppe Bandits", icon_bandit_lair|carries_goods(5)|pf_show_faction, 0, 0, bandit_personality, [(0, 3, 6), (0, 1, 2, pmf_is_prisoner)]),
    ("merchant_caravan", "Merchant Caravan", icon_town|carries_goods(2)|pf_label_medium|0x500000000000800, 0, 0, merchant_personality, [(0, 5, 10, 0x4)]),
    ("kingdom_hero_party", "Kingdom Hero Party", 7|pf_label_large, 0, 0, soldier_personality, []),
]
