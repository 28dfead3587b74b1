from header_animations import *

animations = [
    ["a", 0, 0],
]
