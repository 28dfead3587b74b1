from header_quests import *

quests = [
    ("find_ferryman", "Find the Ferryman", 0, "Someone in {s1} knows where he went."),
    ("pay_toll", "Pay Toll", 4, "Pay the toll."),
]
