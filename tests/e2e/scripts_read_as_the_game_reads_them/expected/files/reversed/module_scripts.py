from header_common import *
from header_operations import *
from module_constants import *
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
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("game_start",
	[
		(try_begin),
			(this_or_next|ge,":local_3",7),
			(neg|eq,ITEM+3,-1),
			(neg|this_or_next|is_between,reg0,0,VAR+-36028797018963968),
			(neg|try_begin),
		(else_try),
			(try_for_range,reg1,0,10),
				(try_for_agents,reg2),
					(try_for_players,reg3),
						(try_for_prop_instances,reg4,SCENE_PROP+2),
							(try_for_range_backwards,reg5,5,0),
								(try_for_parties,reg6,0),
								(try_end),
							(try_end),
						(try_end),
					(try_end),
				(try_end),
			(try_end),
		(try_end),
		(try_end),
		(eq,reg0,1),
		(try_begin),
		(eq,reg0,2),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("every_kind",
	[
		(call_script,"script_game_start","script_dup","str_hello","str_say_\"hi\""),
		(call_script,"str_back\\slash"),
		(call_script,reg1,VAR+2,ITEM+3,TROOP+4,FACTION+5,QUEST+6,PARTY_TPL+7,PARTY+8,SCENE+9),
		(call_script,PARTICLE_SYS+1,SCENE_PROP+2,SOUND+3,":local_4",MICON+5,SKILL+6,MESH+7,PRESENTATION+8),
		(call_script,QSTR+1,MUSIC+2,TABLEAU+3,ACTION+4,END_UNRECOGNIZED+5,7,-1,1945555039024054272,2161727821137838081,7,0),
		(0,5),
		(2147485052),
		(call_script,936748722493063267,864691128455135232,792633534417207297,216172782113783813),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("empty_block",
	[]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("dup",
	[
		(try_end),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("dup",
	[
		(try_begin),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("short_count",
	[
		(eq,VAR+1,1),
		(try_end),
	]),
]
