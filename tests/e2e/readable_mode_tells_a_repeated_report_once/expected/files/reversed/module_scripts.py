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
    ("s",
        [
            (call_script,936748722493063173),
            (call_script,936748722493063173),
            (call_script,936748722493063174),
            (2),
        ]),
]
