from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
    ["Sword", "Sword", [("sword", 0)], itp_type_one_handed_wpn, 0, 100,
        weight(1.5)|spd_rtng(95)|weapon_length(90)|swing_damage(18, blunt), 0],
    ["anvil", "Anvil", [], 0, 0, 10,
        weight(63.75)|head_armor(44), 0],
    ["shield", "Shield", [("shield", 0)], itp_type_shield, 0, 150,
        weight(4)|hit_points(300)|spd_rtng(90)|swing_damage(3, cut), 0],
    ["stone", "Stone", [("stone", 0)], 0, 0, 1,
        weight(1.25), 0],
]
