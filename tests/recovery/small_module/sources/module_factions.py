factions = [
  ("no_faction", "No Faction", 0, 0.9, [], []),
  ("river_clans", "River Clans", 0, 0.8, [("outlaws", -0.3), ("Merchants", 0.25)], [], 0x3366CC),
  ("outlaws", "Outlaws", 0, 0.5, [("no_faction", -1.0)], ["Cutpurse", "Gang Boss"]),
  ("Merchants", "Merchant Guild", 0x1, 0.6, [("outlaws", -0.6)]),
]
