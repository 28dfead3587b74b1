from ID_troops import *
from ID_factions import *
from ID_party_templates import *

parties = [
  ("main_party", "Main Party", 0x1, 0, pt_smugglers, fac_no_faction, 0, 0, 0, (17.0, 52.5), [(trp_ferryman, 1, 0)]),
  ("ferry_dock", "Ferry Dock", 0x201, "mnu_ferry_menu", 0, fac_river_clans, 0x11, 0, "p_Main_Party",
   (41.25, -12.5), [(trp_ferryman, 2, 0), (trp_harbour_master, 1, 0x4)], 135),
]
