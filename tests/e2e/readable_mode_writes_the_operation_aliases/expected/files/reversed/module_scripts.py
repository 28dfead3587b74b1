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
    ("compare",
        [
            (try_begin),
                (lt,reg0,5),
                (neq,reg0,6),
                (le,reg0,7),
                (this_or_next|lt,reg1,1),
                (this_or_next|neq,reg1,2),
                (this_or_next|le,reg1,3),
                (neg|is_between,reg2,0,9),
                (ge,reg0,1),
                (this_or_next|eq,reg0,1),
            (try_end),
        ]),
]
