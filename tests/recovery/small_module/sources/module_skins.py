skins = [
  ("goblin", 0, "goblin_body", "goblin_calf_l", "goblin_handL", "goblin_head",
   [(10, 0, -0.5, 1.0, "Ear Size")], ["goblin_hair_a"], [], ["hair_black"], [],
   [("goblinface_a", 0xff7f9f6f, ["hair_black"], [0xff101010])],
   [(0, "snd_goblin_die")], "skel_human", 0.9, 0, 0, [[1.5, 1, (1.0, 0), (-1.0, 1)]]),
  ("ghost", 0x1, "ghost_body", "ghost_calf", "ghost_hand", "ghost_head",
   [], [], ["beard_a", "beard b"], [], ["beard_tex"], [], [], "skel_ghost", 1.0),
]
