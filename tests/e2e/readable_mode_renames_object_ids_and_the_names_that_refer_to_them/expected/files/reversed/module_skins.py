from ID_particle_systems import *

skins = [
  ("man", 0, "body", "calf", "hand", "head",
   [],
   [], [], [], [],
   [],
   [(0, "snd_bell_x")],
   "skel", 1.0, 0, 0,
   []),
]
