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
    ("check_gold",
        [
            (try_begin),
                (eq,"$g_gold",1),
                (assign,"$g_day",2),
            (else_try),
                (assign,"$g_day",3),
            (try_end),
        ]),

    ("idle",
        []),
]
