from header_sounds import *

sounds = [
    ("click", 0, ["click.ogg"]),
]
