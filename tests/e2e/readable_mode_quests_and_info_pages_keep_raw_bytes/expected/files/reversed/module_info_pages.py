# -*- coding: utf-8 -*-
info_pages = [
  ("sailing", "Sailing", "Boats_move_faster_downstream."),
  ("tab	bed", "The	Harbour", "Ships_dock_here.	"),
  ("a b\"\\", "\xff\xfe", "渡口"),
  ("empty", "", ""),
]
