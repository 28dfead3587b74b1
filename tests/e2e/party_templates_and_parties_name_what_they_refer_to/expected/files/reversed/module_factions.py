factions = [
  ("commoners", "Commoners", 0, 1.0, [], []),
  ("kingdom_1", "Swadia", 0, 1.0, [], []),
  ("kingdom_1", "Swadia_Rebels", 0, 1.0, [], []),
]
