from header_skills import *

skills = [
    ("a", "A", 0, 10, "D"),
]
