from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
  ["bone_club", "Bone_Club", [("bone_club", 0)], 2, 4, 30,
   weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, 2), 0,
   [], [3]],
]
