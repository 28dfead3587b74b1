sounds = [
  ("one", 7, ["a.ogg", "b.ogg"]),
  ("two", 7, [["b.ogg", 1]]),
]
