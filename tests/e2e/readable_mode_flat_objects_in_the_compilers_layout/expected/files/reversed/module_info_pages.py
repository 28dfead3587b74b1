info_pages = [
    ("sailing", "Sailing", "Boats move faster downstream."),
    ("harbour", "The Harbour", "Ships dock here."),
]
