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
    ("town_fight",0,leave_wo_battle,
        "Fight",
        [],
        []),
]
