# -*- coding: utf-8 -*-
from header_common import *
from header_dialogs import *
from header_operations import *
from ID_troops import *

dialogs = [
  [trp_ferryman, "start", [(eq, "$g_talked", 0)], "Where to, {playername}?", "ferryman_talk",
   [(assign, "$g_talked", 1)]],
  [anyone|plyr, "ferryman_talk", [], "To the harbour.", "close_window", [(jump_to_menu, "mnu_harbour")]],
  [anyone|plyr, "ferryman_talk", [], "", "close_window", [], "ferry_voice"],
  [anyone, "ferryman_talk", [(display_message, "@Ahoy there")], "Nevermind, été.", "start", []],
]
