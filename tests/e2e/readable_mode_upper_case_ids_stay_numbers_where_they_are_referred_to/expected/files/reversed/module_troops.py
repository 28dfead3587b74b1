from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["rebel", "Rebel", "Rebels", 0, 0, 0, 0,
        [0, itm_spear],
        0, 0, 0,
        0, 0,
        0, 0, 0],
    ["guard", "Guard", "Guards", 0, 0, 0, fac_guards,
        [itm_spear],
        0, 0, 0,
        0, 0,
        0, 0, 0],
]
