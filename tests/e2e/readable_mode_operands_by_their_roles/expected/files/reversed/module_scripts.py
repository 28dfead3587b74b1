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
from header_presentations import *
from header_sounds import *

from marvek_constant import *


scripts = [
    ("roles",
        [
            (str_store_string,s5,s2),
            (position_get_x,reg0,pos3),
            (position_get_x,reg1,reg1),
            (key_is_down,key_escape),
            (key_is_down,30583),
            (play_sound,0,sf_looping),
            (create_text_overlay,reg2,s1,tf_center_justify|tf_with_outline),
            (create_text_overlay,reg3,s2,0),
            (display_message,-1),
            (str_store_string,68,s0),
        ]),
]
