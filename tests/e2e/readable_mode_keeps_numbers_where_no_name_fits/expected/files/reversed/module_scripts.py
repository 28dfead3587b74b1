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
    ("fallbacks",
        [
            (assign,VAR+2,VAR+-1),
            (assign,VAR+4294967296,"$g_b"),
            (assign,QSTR+5,ITEM+1),
            (assign,FACTION+0,TABLEAU+0),
            (assign,MICON+0,MUSIC+0),
            (assign,ACTION+0,END_UNRECOGNIZED+0),
            (assign,reg3,1224979098644774912),
            (assign,7,-1),
            (assign,2161727821137838080,5),
        ]),
]
