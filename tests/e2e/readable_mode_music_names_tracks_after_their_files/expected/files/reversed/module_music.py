tracks = [
  ("harbour_theme", "harbour_theme.ogg", 268435520, 63),
  ("1", "storm at sea.ogg", 2, 0),
  ("Harbour_Theme_2", "Harbour_Theme.mp3", 0, 1),
  ("3", "say \"hi\"\\.ogg", 1, 0),
  ("cracked", "cracked.ogg", 5, 4),
  ("huge", "huge.ogg", 36893488147419103232, 36893488147419103233),
  ("neg", "neg.ogg", -1, 0),
  ("big", "big.ogg", 9223372036854775808, 9223372036854775807),
]
