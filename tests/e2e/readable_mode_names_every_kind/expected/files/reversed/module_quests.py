from header_quests import *

quests = [
  ("deliver_message", "Deliver_Message", 0, "Take_it."),
]
