from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["player", "Player", "Players", 0, 0, 0, fac_commoners,
        [],
        level(1)|0x1010101, 0, 0,
        0, 0,
        0, 0, 0],
    ["guard", "Guard", "Guards", 0, 0, 0, fac_commoners,
        [],
        level(1)|0x1010101, 0, 0,
        0, 0,
        0, 0, 0],
    ["Chief", "Chief", "Chiefs", 0, 0, 0, fac_commoners,
        [],
        level(1)|0x1010101, 0, 0,
        0, 0,
        0, 0, 0],
]
