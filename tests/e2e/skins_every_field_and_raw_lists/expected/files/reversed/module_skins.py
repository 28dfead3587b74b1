from ID_particle_systems import *
from header_skins import *

skins = [
    ("goblin king", skf_use_morph_key_30, "goblin_body", "goblin_calf", "goblin hand L", "goblin head",
        [(10, 0, -0.5, 1.0, "Ear Size"),
            (20, 1, 1e-05, -0.0, "Chin	Size")],
        ["hair a", "hair_b", "hair_c", ""], ["beard_a", "beard b "], ["hair_black", "hair_brown"], [],
        [("goblinface_a", 4286553967, ["hair_black", "hair	brown"], [4279242768]),
            ("face b", 0, [], [])],
        [(voice_die, "snd_goblin_die"),
            (voice_hit, "snd goblin hit")],
        "skel human", 0.9, 3, 7,
        [[1.5, 1, (1.0, 0), (-1.0, 1)],
            [-0.05, -1]]),
    ("gh\"o\\st", 0, "ghost_body", "ghost_calf", "ghost_hand", "ghost_head",
        [],
        [], [], [], [],
        [],
        [],
        "skel_\xfe", 1.0, 0, 0,
        []),
]
