skills = [
  ("a", "A", 0, 10, "D"),
]
