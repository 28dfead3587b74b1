sounds = [
  ("bell_harbour", 0x1701, ["bell_a.ogg", ["bell_b.ogg", 3]]),
  ("splash", 0x2, ["splash.ogg", "bell_a.ogg"]),
]
