scenes = [
  ("ferry_landing", 0x100, "none", "none", (0.0, 0.0), (120.0, 120.0), -0.5,
   "0x0000000030000500000d2348000034cd00004b34000059be", ["", "exit", "Harbour Town"], ["ferry_chest"]),
  ("Harbour Town", 0x1, "harbour_mesh", "bo_harbour", (-10.0, -10.0), (10.0, 10.0), 0.0,
   "0x00000001", ["ferry_landing"], [], "sea_outer"),
]
