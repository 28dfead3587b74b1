from ID_particle_systems import *
from header_skins import *

skins = [
    ("man", 0, "body", "calf", "hand", "head",
        [],
        [], [], [], [],
        [],
        [(voice_die, "snd_bell_x")],
        "skel", 1.0, 0, 0,
        []),
]
