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
    ("params_and_loops",
        [
            (store_script_param,":param_1",1),
            (store_script_param,":param_2",2),
            (store_script_param_2,":param_2_2"),
            (store_script_param,":unused_param_3",3),
            (assign,reg0,":param_1"),
            (assign,reg0,":param_2"),
            (assign,reg0,":param_2_2"),
            (try_for_agents,":agent_no"),
                (try_for_agents,":agent_no_2"),
                    (assign,reg0,":agent_no"),
                    (assign,reg0,":agent_no_2"),
                (try_end),
            (try_end),
            (try_for_range,":index",0,10),
                (assign,reg0,":index"),
            (try_end),
            (try_for_range,":index",0,5),
            (try_end),
            (try_for_range_backwards,":index_2",0,5),
                (assign,reg0,":index_2"),
            (try_end),
            (try_for_parties,":party_no"),
                (assign,reg0,":party_no"),
            (try_end),
            (try_for_prop_instances,":unused_prop_instance_no"),
            (try_end),
            (try_for_players,":player_no"),
                (assign,reg0,":player_no"),
            (try_end),
            (try_for_range,":local_11",0,3),
            (try_end),
            (try_for_agents,":local_11"),
                (assign,reg0,":local_11"),
            (try_end),
            (assign,":local_12",7),
            (assign,reg0,":local_12"),
        ]),
]
