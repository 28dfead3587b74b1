sounds = [
  ("a", 0, ["a.ogg"]),
]
