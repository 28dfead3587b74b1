from ID_particle_systems import *
from header_skins import *

skins = [
    ("s0", 0, "b", "c", "h", "head",
        [],
        [], [], [], [],
        [],
        [],
        "skel", 1.0, 0, 0,
        []),
]
