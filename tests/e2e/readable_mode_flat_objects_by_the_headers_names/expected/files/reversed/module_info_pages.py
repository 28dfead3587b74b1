info_pages = [
    ("river_trade", "The River Trade", "Boats move faster	downstream."),
]
