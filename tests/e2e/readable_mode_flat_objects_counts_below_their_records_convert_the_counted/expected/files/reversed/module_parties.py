from ID_factions import *
from ID_party_templates import *

parties = [
  ("a", "A", 0, 0, pt_a, fac_a, 0, 0, 0, (1.0, 2.0), []),
]
