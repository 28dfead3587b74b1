from ID_troops import *
from ID_factions import *

party_templates = [
  ("smugglers", "Smugglers", 0x3, 0, fac_outlaws, 0x33, [(trp_ferryman, 3, 9), (trp_harbour_master, 1, 2, 1)]),
  ("Odd One", "Odd", 0, 0, 0, 0, [0, (1, 1, 1)]),
]
