from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_sounds import *
from header_map_icons import *

from marvek_constant import *


map_icons = [
    ("player", 0, "player", 0.15, 0),
    ("town", 0, "map_town_a", 0.35, 0),
    ("bandit_lair", 0, "map_bandit_lair", 0.45, 0),
]
