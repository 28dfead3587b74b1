from header_quests import *

quests = [
    ("a", "A", 0, "Text"),
]
