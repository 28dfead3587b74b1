from ID_particle_systems import *
from header_skins import *

skins = [
    ("goblin king", skf_use_morph_key_30, "goblin_body", "goblin_calf", "goblin_hand", "goblin_head",
        [(10, 0, -0.2, 1.0, "Ear Size"),
            (20, 1, 0.9, -60.0, "Chin")],
        ["hair_a", "hair_b"], ["beard_a"], ["hair_black", "hair_brown"], [],
        [("goblinface_a", 4286553967, ["hair_black"], [4279242768])],
        [(voice_die, "snd_goblin_die"),
            (voice_hit, "snd_goblin_hit")],
        "skel_human", 0.9, 1, 7,
        [[1.5, 1, (1.0, 0), (-1.0, 1)],
            [-0.05, -1]]),
    ("ghost", 0, "ghost_body", "ghost_calf", "ghost_hand", "ghost_head",
        [],
        [], [], [], [],
        [],
        [],
        "skel_human", 1.0, 0, 0,
        []),
]
