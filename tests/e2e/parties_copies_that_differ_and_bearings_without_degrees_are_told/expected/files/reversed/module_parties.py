from ID_parties import *
from header_parties import *

parties = [
    ("a", "A", 0, 0, 0, 0, 0, ai_bhvr_hold, 0, (1.0, 2.0), []),
    ("b", "B", 0, 0, 0, 0, aggressiveness_2|0x1, ai_bhvr_hold, 0, (1.0, 2.0), []),
    ("c", "C", 0, 0, 0, 0, 0, ai_bhvr_hold, p_b, (1.0, 2.0), []),
    ("d", "D", 0, 0, 0, 0, 0, ai_bhvr_hold, 0, (1.0, 2.0), []),
    ("e", "E", 0, 0, 0, 0, 0, ai_bhvr_hold, 0, (1.0, 2.0), [(3, 4, 0)]),
    ("f", "F", 0, 0, 0, 0, 0, ai_bhvr_hold, 0, (1.0, 2.0), [(3, 4, 0)]),
    ("g", "G", 0, 0, 0, 0, 0, ai_bhvr_hold, 0, (1.0, 2.0), [], 7073553083306289152),
]
