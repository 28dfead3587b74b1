from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
    ["guard", "Town Guard", "Town Guards", tf_undead, 0, 0, 3,
        [12, 57],
        str_4|agi_5|int_6|cha_7|level(8), wp_one_handed(1)|wp_two_handed(2)|wp_polearm(3)|wp_archery(4)|wp_crossbow(5)|wp_throwing(6)|wp_firearm(7), knows_trade_1|knows_engineer_2|knows_tracking_3|knows_riding_4|knows_reserved_13_5|knows_reserved_17_6,
        0x1000000000000000000000000000000000000000000000000, 0x2,
        0, trp_captain, 0],
    ["captain", "Captain", "Captains", 0, 0, 0, 3,
        [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65],
        str_10|agi_10|int_10|cha_10|level(20), wp_one_handed(100)|wp_two_handed(100)|wp_polearm(100)|wp_archery(100)|wp_crossbow(100)|wp_throwing(100)|wp_firearm(100), 0,
        0, 0,
        "cap_image", 0, 0],
]
