from header_common import *
from header_operations import *
from header_mission_templates import *
from header_animations import *
from header_sounds import *
from header_music import *
from header_items import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


mission_templates = [
    ("meeting",0,-1,
        "A quiet meeting",
        [
            (4,0,0,0,1,[]),
        ],
        [
            (ti_before_mission_start,0.000000,0.000000,
                [],
                [
                    (assign,"$g_day",4),
                ]),
        ]),
]
