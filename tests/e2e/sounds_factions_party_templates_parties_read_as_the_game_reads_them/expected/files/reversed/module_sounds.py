sounds = [
  ("click", 0, ["click.ogg"]),
  ("door", 1048577, ["door open.wav", ["door_close.wav", 5]]),
]
