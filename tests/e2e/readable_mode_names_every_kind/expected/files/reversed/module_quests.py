from header_quests import *

quests = [
    ("deliver_message", "Deliver Message", 0, "Take it."),
]
