meshes = [
  ("flag_river", 0, "flag_river", 0.0, 0.0, 0.0, -90.0, 0.0, 90.0, 1.0, 1.0, 1.0),
  ("pic_harbour", 0x1, "pic harbour", 1.5, -2.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0),
]
