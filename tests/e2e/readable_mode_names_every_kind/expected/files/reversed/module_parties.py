from ID_factions import *
from ID_party_templates import *

parties = [
  ("main_party", "Main_Party", 0, 0, pt_looters, fac_commoners, 0, 0, 0, (0.0, 0.0), []),
  ("town_1", "Sargoth", 0, 0, pt_looters, fac_commoners, 0, 0, 0, (10.0, 20.0), []),
]
