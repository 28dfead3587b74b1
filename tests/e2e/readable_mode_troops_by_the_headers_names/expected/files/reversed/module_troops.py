from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["player", "Player", "Player", tf_hero|tf_unmoveable_in_party_window, 0, 0, 0,
        [],
        str_9|agi_8|int_4|cha_4|level(12), wp_one_handed(30)|wp_two_handed(30)|wp_polearm(30)|wp_archery(30)|wp_crossbow(30)|wp_throwing(30)|wp_firearm(30), knows_leadership_1|knows_riding_3|knows_ironflesh_2|0xc,
        0, 0,
        0, 0, 0],
    ["guard", "Town Guard", "Town Guards", tf_female|tf_mounted|tf_guarantee_boots|tf_guarantee_armor, scn_dock|entry(3), 0, 3,
        [2],
        str_14|agi_12|int_6|cha_5|level(18), wp_one_handed(120)|wp_two_handed(80)|wp_polearm(95)|wp_crossbow(40)|wp_firearm(10), knows_athletics_10|knows_power_strike_4|0x1000000000000000000000000000000000000000000000,
        0, 0,
        0, 0, 0],
    ["grey_ghost", "Grey Ghost", "Grey Ghosts", tf_undead|tf_hero|tf_unkillable, 7|entry(2), 0, 0,
        [],
        str_3|agi_30|0x1f0000, 0, 0,
        0, 0,
        0, 0, 0],
    ["odd_skin", "Odd Skin", "Odd Skins", tf_hero|0x5, entry(5), 0, 0,
        [],
        0, 0, 0,
        0, 0,
        0, 0, 0],
]
