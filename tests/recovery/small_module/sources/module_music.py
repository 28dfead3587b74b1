tracks = [
  ("harbour_theme", "harbour_theme.ogg", 0x10000040, 0x3F),
  ("storm", "storm at sea.ogg", 0x2, 0x0),
]
