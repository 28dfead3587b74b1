from header_common import *
from header_operations import *
from module_constants import *

scripts = [
  ("update_ferries", [
    (try_for_range, ":ferry", 0, 3),
      (party_set_slot, "p_ferry_dock", slot_party_ferry, ":ferry"),
    (try_end),
    (store_add, "$g_ferry_gold", "$g_ferry_gold", ferry_price),
    (str_store_string, 1, "str_ferry_price"),
  ]),
  ("game_start", [
    (assign, "$g_weather", 1),
    (troop_add_item, "trp_ferryman", "itm_Ferry_Ticket"),
    (jump_to_menu, "mnu_ferry_menu"),
    (neg|eq, "$g_new_global", 0),
    (display_message, "@Welcome aboard!"),
    (call_script, "script_update_ferries"),
  ]),
]
