from header_skills import *

skills = [
    ("trade", "Trade", 0, 10, "Trading skill"),
]
