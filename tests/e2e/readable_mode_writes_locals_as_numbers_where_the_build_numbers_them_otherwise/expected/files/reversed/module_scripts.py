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
    ("in_order",
        [
            (assign,":unused_0",7),
            (store_script_param,":param_1",1),
            (assign,":unused_2",":param_1"),
        ]),

    ("read_first",
        [
            (assign,1224979098644774912,1224979098644774913),
            (assign,1224979098644774913,1224979098644774912),
        ]),

    ("unlisted",
        [
            (3802,1224979098644774915,1224979098644774913),
            (assign,1224979098644774912,1),
        ]),
]
