from header_common import *
from header_operations import *
from header_game_menus import *

game_menus = [
  ("harbour", 0x1, "You stand at the harbour.", "none", [(assign, "$g_menu_seen", 1)],
   [("board", [(ge, "$g_ferry_gold", 10)], "Board the ferry.", [(jump_to_menu, "mnu_ferry_menu")]),
    ("leave", [], "Leave.", [(change_screen_return)], "harbour_exit")]),
  ("ferry_menu", 0, "The ferry waits.", "mesh_pic", [], []),
]
