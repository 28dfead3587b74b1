animations = [
  ["a", 0, 0],
]
