sounds = [
  ("click", 0, ["click.ogg"]),
  ("door", 1048577, ["door open.wav", ["door_close.wav", 5]]),
  ("empty_name", 1073741824, [""]),
  ("big_bell", 3, ["bell.ogg", ["click.ogg", 12]]),
  ("silence", 3, []),
]
