from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *
from header_item_modifiers import *

from marvek_constant import *


items = [
    ["saddle_horse", "Saddle Horse", [("saddle_horse", 0)], itp_type_horse|itp_merchandise, 0, 240,
        abundance(90)|body_armor(8)|difficulty(1)|horse_maneuver(44)|horse_speed(40)|horse_scale(104)|horse_charge(10), imodbit_plain],
    ["smoked_fish", "Smoked Fish", [("smoked_fish", 0)], itp_type_goods|itp_merchandise|itp_food|itp_consumable, 0, 65,
        weight(15)|abundance(110)|food_quality(50)|max_ammo(50), 0],
    ["iron", "Iron", [("iron", 0), ("iron_bag", ixmesh_carry|imodbit_large_bag)], itp_type_goods|itp_merchandise, 0, 264,
        weight(60)|abundance(60)|head_armor(5), 0],
    ["book_tactics", "De Re Militari", [("book_a", 0)], itp_type_book, 0, 4000,
        weight(2), 0],
    ["round_shield", "Old Round Shield", [("tableau_shield_round_5", 0)], itp_type_shield|itp_wooden_parry, itcf_carry_round_shield, 26,
        weight(2.5)|body_armor(4)|hit_points(195)|spd_rtng(93)|shield_height(50)|shield_width(43), imodbit_cracked|imodbit_battered],
    ["musket", "Musket", [("musket", 0)], itp_type_musket|itp_merchandise|itp_cant_reload_on_horseback|itp_two_handed|itp_primary, itcf_shoot_musket|itcf_reload_musket, 1200,
        weight(4.25)|accuracy(95)|spd_rtng(30)|shoot_speed(160)|max_ammo(1)|thrust_damage(70, pierce), 0],
    ["arming_sword", "Arming Sword", [("sword_medieval_a", 0), ("sword_medieval_a_scabbard", ixmesh_carry)], itp_type_one_handed_wpn|itp_merchandise|itp_primary, itc_longsword|itcf_carry_sword_left_hip, 160,
        weight(1.5)|spd_rtng(101)|weapon_length(95)|thrust_damage(22, pierce)|swing_damage(25, cut), imodbit_rusty|imodbit_chipped|imodbit_fine],
    ["linen_tunic", "Linen Tunic", [("shirt_a", 0)], itp_type_body_armor|itp_merchandise|itp_covers_legs|itp_civilian, 0, 6,
        weight(1)|body_armor(6)|leg_armor(1), 0],
    ["lance", "Lance", [("spear_a", 0)], itp_type_polearm|itp_primary|itp_next_item_as_melee|itp_offset_lance|itp_couchable, itcf_thrust_onehanded_lance|itcf_thrust_onehanded_lance_horseback, 270,
        weight(4)|spd_rtng(70)|weapon_length(240)|thrust_damage(30, pierce), 0],
    ["bone_club", "Bone Club", [("bone_club", 0)], itp_type_one_handed_wpn|itp_primary|0x300000000000000, itcf_overswing_onehanded, 30,
        weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, blunt), 0],
]
