info_pages = [
  ("sailing", "Sailing", "Boats_move_faster_downstream."),
  ("harbour", "The_Harbour", "Ships_dock_here."),
]
