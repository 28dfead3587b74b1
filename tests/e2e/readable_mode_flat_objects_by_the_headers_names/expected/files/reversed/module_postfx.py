from header_postfx import *

postfx_params = [
    ("high_hdr", fxf_highhdr, 3, [1.0, 1.0, 1.0, 1.0], [0.5, 0.5, 0.5, 0.5], [0.1, 0.2, 0.3, 0.4]),
    ("odd_bits", fxf_highhdr|0x2, 0, [1.0, 1.0, 1.0, 1.0], [0.5, 0.5, 0.5, 0.5], [0.1, 0.2, 0.3, 0.4]),
]
