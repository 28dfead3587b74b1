# -*- coding: utf-8 -*-
from header_quests import *

quests = [
  ("find_ferryman", "Find_the_Ferryman", 0, "Someone_in_{s1}_knows_where_he_went."),
  ("pay_toll", "Pay	Toll", 4, "Pay_the_toll."),
  ("say__hi_", "\x00\\", -3, "渡口"),
  ("Pay_Toll", "", 18446744073709551616, "\r"),
  ("pay_toll", "Again", 0, ""),
  ("", "No_Id", 1, "The_id_is_empty."),
]
