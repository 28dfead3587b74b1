tracks = [
  ("a", "a.ogg", 0, 0),
]
