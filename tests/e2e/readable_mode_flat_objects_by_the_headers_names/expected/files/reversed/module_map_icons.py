from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_sounds import *
from header_map_icons import *

from marvek_constant import *


map_icons = [
    ("ferry_boat", mcn_no_shadow, "map_ferry", 0.2, 0),
    ("odd_icon", mcn_no_shadow|0x2, "map_odd", 0.4, 0),
]
