from header_common import *
from header_operations import *
from header_mission_templates import *
from header_animations import *
from header_sounds import *
from header_music import *
from header_items import *
from header_triggers import *
from module_constants import *
from header_mission_types import *

from marvek_constant import *


mission_templates = [
    ("lead_charge",mtf_battle_mode|mtf_commit_casualties,charge,
        "You lead your men to battle.",
        [
            (1,mtef_defenders|mtef_team_0,af_override_horse,aif_start_alarmed,12,[]),
            (4,mtef_visitor_source|mtef_team_2,af_override_all,0,1,[5,]),
            (0,mtef_leader_only|mtef_team_1,af_override_everything|af_require_civilian,aif_start_alarmed|0x3,2,[]),
        ],
        []),

    ("arena_melee",mtf_arena_fight|mtf_no_blood|mtf_synch_inventory|0x4,-1,
        "Fight in the arena",
        [
            (2,0,0,0,3,[]),
        ],
        []),
]
