from header_music import *

tracks = [
    ("a", "a.ogg", 0, 0),
]
