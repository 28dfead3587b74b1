# -*- coding: utf-8 -*-
from ID_factions import *
from ID_party_templates import *
from ID_parties import *
from header_parties import *

parties = [
    ("__p_", ")(", 0, 0, pt_t__, 1, 0, ai_bhvr_hold, p_ok, (0.0, 0.0), []),
    ("ok", "中\xfe", 0, 0, pt_t__, fac_a_b_, 0, ai_bhvr_hold, 0, (0.0, 0.0), []),
]
