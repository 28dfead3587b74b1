from header_common import *
from header_operations import *
from header_mission_templates import *
from header_animations import *
from header_sounds import *
from header_music import *
from header_items import *
from module_constants import *

from marvek_constant import *


mission_templates = [
#**************************************************
#*          New Mission Templates Begin           *
#**************************************************
(
"town_default",0,-1,
"Default_town_visit",
     [(0,0,0,0,1,[]),
     (1,0,0,0,2,[10,11,]),
     ],
     [
(1.000000,0.000000,ti_once,
	[],
	[
		(set_jump_mission,"mt_\"quoted\\name\""),
	]),
    ]
  ),
#**************************************************
#*          New Mission Templates Begin           *
#**************************************************
(
"\"quoted\\name\"",4,2,
"Battle_\"x\"",
     [],
     [
(ti_before_mission_start,0.000000,0.000000,
	[],
	[]),
(0.500000,ti_simulate_battle,ti_on_agent_spawn,
	[
		(try_begin),
	],
	[]),
(2.000000,3.000000,4.000000,
	[
		(eq,"mt_town_default","mt_\"quoted\\name\""),
		(try_end),
	],
	[]),
    ]
  ),
#**************************************************
#*          New Mission Templates Begin           *
#**************************************************
(
"small",0,0,
"d",
     [(3,0,0,0,1,[7,]),
     (4,0,0,0,1,[]),
     ],
     [
(1.000000,0.000000,0.000000,
	[],
	[]),
    ]
  ),
#**************************************************
#*          New Mission Templates Begin           *
#**************************************************
(
"end",0,0,
"d",
     [],
     [
(3.000000,0.000000,0.000000,
	[],
	[]),
    ]
  ),
]