from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
    ("chest", 0, "chest", "bo_chest", []),
]
