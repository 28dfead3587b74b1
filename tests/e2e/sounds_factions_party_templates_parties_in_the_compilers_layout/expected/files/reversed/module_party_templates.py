from ID_factions import *

party_templates = [
  ("smugglers", "Smugglers", 3, 0, fac_outlaws, 51, [(41, 3, 9), (42, 1, 2, 1)]),
  ("odd", "Odd", 0, 5, fac_river_clans, 0, [0, 0, 0, 0, 0, (-1, 5, 9)]),
]
