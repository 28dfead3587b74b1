from header_sounds import *

sounds = [
    ("one", sf_2d|sf_looping|sf_start_at_random_pos, ["a.ogg", "b.ogg"]),
    ("two", sf_2d|sf_looping|sf_start_at_random_pos, [["b.ogg", 1]]),
]
