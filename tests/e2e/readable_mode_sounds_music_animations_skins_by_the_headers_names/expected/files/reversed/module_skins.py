from ID_particle_systems import *
from header_skins import *

skins = [
    ("woman", skf_use_morph_key_20|0x10, "woman_body", "woman_calf", "woman_handL", "woman_head",
        [(30, 0, -0.5, 1.0, "Face Width")],
        [], [], ["hair_blonde"], [],
        [("womanface_a", 4294967295, ["hair_blonde"], [])],
        [(voice_grunt_long, "snd_woman_grunt"),
            (voice_stun, "snd_woman_stun"),
            (0x9, "snd_woman_hum")],
        "skel_human", 1.0, 0, 0,
        []),
]
