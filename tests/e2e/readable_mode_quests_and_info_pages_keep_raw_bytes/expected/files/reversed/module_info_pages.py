# -*- coding: utf-8 -*-
info_pages = [
    ("sailing", "Sailing", "Boats move faster downstream."),
    ("tab_bed", "The	Harbour", "Ships dock here.	"),
    ("a_b__", "\xff\xfe", "渡口"),
    ("empty", "", ""),
]
