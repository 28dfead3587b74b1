from header_quests import *

quests = [
  ("find_ferryman", "Find_the_Ferryman", 0, "Someone_in_{s1}_knows_where_he_went."),
  ("pay_toll", "Pay_Toll", 4, "Pay_the_toll."),
]
