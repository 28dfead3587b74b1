from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["a_b_", "Chest", "Chests", 0, 0, 0, 0,
        [],
        0, 0, 0,
        0, 0,
        0, 0, 0],
]
