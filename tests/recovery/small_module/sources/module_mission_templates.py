from header_common import *
from header_operations import *
from header_mission_templates import *
from header_triggers import *
from ID_items import *

mission_templates = [
  ("ferry_crossing", 0x1, -1, "Crossing the river by ferry",
   [(0, 0x4, 0, 0, 1, []), (1, 0, 0x8, 0, 3, [itm_oar, itm_bone_club])],
   [(ti_before_mission_start, 0, 0, [], [(set_jump_mission, "mt_Ferry_Crossing"), (assign, "$g_weather", 2)]),
    (1, 2, ti_once, [(eq, "$g_weather", 2)], [(display_message, "@Ahoy there"), (call_script, "script_game_start")])]),
  ("empty_mission", 0, 4, "Nothing", [], []),
]
