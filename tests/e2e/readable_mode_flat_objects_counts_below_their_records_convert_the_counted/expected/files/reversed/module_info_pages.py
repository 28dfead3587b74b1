info_pages = [
    ("a", "A", "T"),
]
