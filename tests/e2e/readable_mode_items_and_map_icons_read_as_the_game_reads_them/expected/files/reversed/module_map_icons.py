from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_sounds import *
from header_map_icons import *

from marvek_constant import *


map_icons = [
    ("ferry_boat", mcn_no_shadow, "map ferry", 0.2, 3),
    ("watchtower", 0, "map_watchtower", 0.4, 0,
        [
            (ti_on_init_map_icon,
                [
                    (assign,"$g_gold",1),
                ]),
        ]),
    ("buoy", 2, "map_buoy", 0.5, 0, -0.05, 0.5, 1.25,
        [
            (1.0,
                []),
            (0.0,
                [
                    (assign,"$g_gold",2),
                ]),
        ]),
    ("camp", 0, "map_camp", 0.15, 0, 0.0, 0.0, 0.0),
]
