from header_animations import *

animations = [
    ["walk", 0, 0,
        [1.0, "walk", 0, 10, 0, 0, (0.1, 0.2, 0.3), 0.4]],
    ["walk", 0, 0,
        [1.0, "walk_again", 0, 5, 0]],
    ["none", 0, 0],
    ["run", 0, 0,
        [1.0, "run", 0, 10, 0, 0, (0.1, 0.2, 0.3)]],
]
