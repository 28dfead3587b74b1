sounds = [
  ("click", 0, ["click.ogg"]),
]
