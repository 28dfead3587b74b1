from header_game_menus import *
from header_parties import *
from header_items import *
from header_mission_templates import *
from header_music import *
from header_terrain_types import *
from header_operations import *

from module_constants import *

from marvek_constant import *


game_menus = [
    ("camp",0,
        "Camp for the night",
        "none",
        [
            (assign,"$g_gold",0),
        ],
        [
            ("rest",
                [
                    (eq,"$g_day",1),
                ],
                "Rest a while.",
                []),
        ]),
]
