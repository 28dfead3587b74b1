from header_common import *
from header_operations import *
from module_constants import *
from header_parties import *
from header_skills import *
from header_mission_templates import *
from header_items import *
from header_triggers import *
from header_terrain_types import *
from header_music import *
from header_map_icons import *
from ID_animations import *

from marvek_constant import *


scripts = [
    ("init_game",
        [
            (str_store_string,s1,"str_party_strength__reg25__s58_"),
            (str_store_string,s1,"str_A_b_2"),
            (str_store_string,s1,"str_a_b_3"),
            (jump_to_menu,"mnu_dock_side"),
            (set_jump_mission,"mt_town_fight"),
            (call_script,"script_other"),
        ]),

    ("other",
        []),
]
