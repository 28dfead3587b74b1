factions = [
  ("commoners", "Commoners", 0, 0.1, [("river_clans", 0.05), ("outlaws", -0.5)], []),
  ("river_clans", "River_Clans", 0, 0.8, [("outlaws", -0.3)], ["Oarsman", "Chief"], 3368652),
  ("outlaws", "Outlaws", 1, 1.0, [], [], 0),
]
