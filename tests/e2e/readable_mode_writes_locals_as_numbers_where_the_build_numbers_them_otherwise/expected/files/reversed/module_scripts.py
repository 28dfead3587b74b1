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
  ("in_order",
	[
		(assign,":local_0",7),
		(assign,":local_1",":local_0"),
	]),
#**************************************************
#*               New Script Begin                 *
#**************************************************
  ("out_of_order",
	[
		(assign,":local_1",5),
		(assign,":local_0",":local_1"),
	]),
]
