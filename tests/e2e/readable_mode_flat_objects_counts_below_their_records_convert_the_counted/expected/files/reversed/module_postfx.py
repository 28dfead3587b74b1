from header_postfx import *

postfx_params = [
    ("a", 0, 1, [1.0, 1.0, 1.0, 1.0], [0.5, 0.5, 0.5, 0.5], [0.1, 0.2, 0.3, 0.4]),
]
