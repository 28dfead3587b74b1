from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["player", "Player", "Players", 0, 0, 0, 0,
        [],
        level(1)|0x1010101, 0, 0,
        0, 0,
        0, 0, 0],
    ["ramun", "Ramun", "Ramuns", 0, 0, 0, 0,
        [],
        level(1)|0x1010101, 0, 0,
        0, 0,
        0, 0, 0],
]
