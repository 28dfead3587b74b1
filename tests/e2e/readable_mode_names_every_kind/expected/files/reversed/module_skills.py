skills = [
  ("trade", "Trade", 0, 10, "Trading_skill"),
]
