from header_sounds import *

sounds = [
    ("a", 0, ["a.ogg"]),
]
