tracks = [
  ("harbour_theme", "harbour_theme.ogg", 268435520, 63),
  ("1", "storm at sea.ogg", 2, 0),
]
