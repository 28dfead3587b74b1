from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
    ["no_item", "INVALID ITEM", [("invalid_item", 0)], 0, 0, 0,
        0, 0],
    ["sword", "Sword", [("sword", 0)], itp_type_one_handed_wpn, itcf_slashright_onehanded, 30,
        weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, blunt), 0],
]
