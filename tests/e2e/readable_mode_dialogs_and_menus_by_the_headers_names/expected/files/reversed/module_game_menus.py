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
    ("town_menu",menu_text_color(0xFF000000)|mnf_disable_all_keys,
        "You are in {s1}.",
        "none",
        [],
        [
            ("go_to_the_tavern",
                [],
                "Visit the tavern.",
                [],"Tavern_door"),
            ("leave",
                [],
                "Leave.",
                []),
        ]),

    ("camp",mnf_auto_enter|mnf_scale_picture,
        "Camp for the night",
        "none",
        [],
        [
        ]),
]
