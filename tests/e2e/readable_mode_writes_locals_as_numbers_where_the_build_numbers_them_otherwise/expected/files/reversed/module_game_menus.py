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
    ("dock",0,
        "Dock",
        "none",
        [
            (assign,1224979098644774913,0),
            (assign,1224979098644774912,1224979098644774913),
        ],
        [
            ("leave",
                [],
                "Leave",
                [
                    (eq,1224979098644774912,0),
                ]),
        ]),
]
