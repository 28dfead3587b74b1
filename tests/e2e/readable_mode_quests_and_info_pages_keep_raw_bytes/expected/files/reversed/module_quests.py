# -*- coding: utf-8 -*-
from header_quests import *

quests = [
    ("find_ferryman", "Find the Ferryman", 0, "Someone in {s1} knows where he went."),
    ("pay_toll", "Pay	Toll", 4, "Pay the toll."),
    ("say__hi_", "\x00\\", -3, "渡口"),
    ("Pay_Toll", "", 18446744073709551616, "\r"),
    ("pay_toll", "Again", 0, ""),
    ("", "No Id", qf_show_progression, "The id is empty."),
]
