from header_sounds import *

sounds = [
    ("bell_x", sf_2d|sf_looping, ["bell.ogg"]),
]
