from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *
from header_item_modifiers import *

from marvek_constant import *


items = [
    ["oar", "Oar", [("oar", 0), ("oar_wet ", imodbit_chipped)], itp_type_one_handed_wpn, 0, 12,
        weight(3)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|thrust_damage(9, pierce), imodbit_plain|imodbit_cracked,
        [
            (ti_on_init_item,
                [
                    (assign,"$g_oar_weight",3),
                    (display_message,"@Ahoy there"),
                ]),
        ]],
    ["round_shield", "Round Shield", [("shield_round", 0)], itp_type_shield, 0, 150,
        weight(2.5)|difficulty(3)|hit_points(1200)|spd_rtng(90)|shield_width(50), 0,
        [], [0, 1]],
    ["ticket", "Ticket", [], 0, 0, 5,
        0, 0,
        [], []],
    ["arrows", "Arrows", [("arrow_a ", ixmesh_carry)], itp_type_two_handed_wpn, 0, 72,
        weight(0.25)|abundance(60)|shoot_speed(95)|max_ammo(30), 0],
    ["falchion", "Falchion", [("", 0)], itp_type_one_handed_wpn, 0, 105,
        weight(2.5)|difficulty(8)|spd_rtng(96)|weapon_length(73)|swing_damage(30, cut), 0,
        [
            (0.5,
                [
                    (assign,"$g_talked",1),
                ]),
            (1.0,
                []),
        ], [1]],
]
