from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_sounds import *
from header_map_icons import *

from marvek_constant import *


map_icons = [
    ("watchtower", 0, "map_watchtower", 0.4, 0),
    ("ferry_boat", mcn_no_shadow, "map ferry", 1e-05, 3,
        [
            (ti_on_init_map_icon,
                [
                    (play_sound,SOUND+0),
                    (display_message,"@Ahoy there"),
                ]),
        ]),
    ("harbour_flag", 0, "map_flag", 1.0, 0, 0.0, 0.0, 0.0),
    ("buoy", 2, "map_buoy", -0.0, 0, -0.05, 0.5, 1.25,
        [
            (1.0,
                [
                    (assign,"$g_flag_raised",1),
                    (assign,"$g_flag_raised","icon_ferry_boat"),
                    (assign,"$g_flag_raised","icon_watchtower"),
                ]),
            (0.0,
                []),
        ]),
    ("camp", 0, "map_camp", 0.15, 0),
]
