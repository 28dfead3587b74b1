sounds = [
  ("bell_x", 3, ["bell.ogg"]),
]
