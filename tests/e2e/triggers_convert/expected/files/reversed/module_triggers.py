from header_common import *
from header_operations import *
from header_parties import *
from header_items import *
from header_skills import *
from header_triggers import *
from header_troops import *
from module_constants import *

from marvek_constant import *


triggers = [
#**************************************************
#*              New Trigger Begin                 *
#**************************************************
(1.000000,0.000000,ti_once,
	[],
	[]),
#**************************************************
#*              New Trigger Begin                 *
#**************************************************
(ti_before_mission_start,ti_simulate_battle,ti_before_mission_start,
	[
		(eq,VAR+5,0),
	],
	[
		(set_jump_mission,"mt_town"),
	]),
#**************************************************
#*              New Trigger Begin                 *
#**************************************************
(0.000000,1.500000,ti_simulate_battle,
	[
		(try_begin),
			(eq,1,2),
		(try_end),
	],
	[
		(store_add,reg1,1,-1),
	]),
#**************************************************
#*              New Trigger Begin                 *
#**************************************************
(ti_simulate_battle,0.500000,0.000000,
	[],
	[]),
#**************************************************
#*              New Trigger Begin                 *
#**************************************************
(ti_on_presentation_load,0.000000,0.000000,
	[
		(try_begin),
	],
	[]),
]