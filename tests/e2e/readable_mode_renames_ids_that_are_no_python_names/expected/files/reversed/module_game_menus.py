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
    ("dock_side",0,
        "Dock",
        "none",
        [],
        [
        ]),
]
