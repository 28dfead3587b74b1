from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["chest_a", "Chest", "Chests", 0, 0, 0, 0,
        [],
        int_3|cha_4|level(5)|0x201, 0, 0,
        0, 0,
        0, 0, 0],
    ["guard", "Guard", "Guards", 0, 0, 0, 0,
        [],
        int_3|cha_4|level(5)|0x201, 0, 0,
        0, 0,
        0, 0, 0],
    ["chest_a", "Chest", "Chests", 0, 0, 0, 0,
        [],
        int_3|cha_4|level(5)|0x201, 0, 0,
        0, 0,
        0, 0, 0],
]
