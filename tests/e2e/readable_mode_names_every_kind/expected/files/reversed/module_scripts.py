from header_common import *
from header_operations import *
from module_constants import *
from header_parties import *
from header_skills import *
from header_mission_templates import *
from header_items import *
from header_triggers import *
from header_terrain_types import *
from header_music import *
from header_map_icons import *
from ID_animations import *

from marvek_constant import *


scripts = [
    ("game_start",
        [
            (assign,"$g_player_gold","$g_day"),
            (assign,"@Good day","@Hello"),
            (assign,"itm_sword","itm_no_item"),
            (assign,"fac_commoners","fac_kingdom_1"),
            (assign,"qst_deliver_message","pt_looters"),
            (assign,"p_town_1","p_main_party"),
            (assign,"scn_town_1_center","psys_fire"),
            (assign,"spr_chest","snd_click"),
            (assign,"skl_trade","mesh_pic_bandits"),
            (assign,"prsnt_game_credits","tableau_game_banner"),
        ]),
]
