party_templates = [
  ("t\"\\", "\x00\r\"x", 0, 0, 0, 0, [(0, 1, 1)]),
]
