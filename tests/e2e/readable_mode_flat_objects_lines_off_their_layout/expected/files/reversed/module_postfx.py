from header_postfx import *

postfx_params = [
    ("a", 0, 1, [1.0, 1.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0]),
]
