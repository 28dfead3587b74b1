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
  ("hero_script",
	[
		(call_script,"trp_player","trp_npc1",VAR+5),
		(call_script,"script_helper"),
		(eq,360287970189639685,7),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("helper",
	[
		(try_begin),
	]),
]
