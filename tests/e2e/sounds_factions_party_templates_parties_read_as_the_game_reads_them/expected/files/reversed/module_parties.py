from ID_factions import *
from ID_party_templates import *

parties = [
  ("main_party", "Main_Party", 1, 0, pt_smugglers, fac_commoners, 0, 0, 0, (17.0, 52.5), [(0, 1, 0)]),
  ("ferry_dock", "Ferry_Dock", 513, 0, pt_odd, fac_outlaws, 3, 0, 0, (41.25, -12.5), [(41, 2, 0)], 135),
]
