# -*- coding: utf-8 -*-
info_pages = [
  ("sailing", "Sailing", "Boats_move_faster_downstream."),
  ("tab_bed", "The	Harbour", "Ships_dock_here.	"),
  ("a_b__", "\xff\xfe", "渡口"),
  ("empty", "", ""),
]
