from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *
from header_item_modifiers import *

from marvek_constant import *


items = [
    ["sword", "Sword", [("sword_c", 0), ("sword_c_scabbard ", ixmesh_carry)], itp_type_one_handed_wpn, itcf_slashright_onehanded, 120,
        weight(1.5)|spd_rtng(95)|weapon_length(90)|swing_damage(14, blunt), 0],
    ["oar", "Oar", [("oar", 0)], itp_type_one_handed_wpn, 0, 12,
        weight(3)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|thrust_damage(9, pierce), imodbit_plain|imodbit_cracked,
        [
            (ti_on_init_item,
                [
                    (assign,"$g_gold",3),
                ]),
        ], [0, 1]],
    ["ticket", "Ticket", [], 0, 0, 5,
        0, 0],
    ["bolts", "Bolts", [("bolt_a", 0)], itp_type_two_handed_wpn, 0, 64,
        weight(2.25)|abundance(60)|shoot_speed(95)|max_ammo(30), 0,
        [
            (0.5,
                []),
            (10000.0,
                [
                    (assign,"$g_gold",7),
                ]),
        ], [2]],
]
