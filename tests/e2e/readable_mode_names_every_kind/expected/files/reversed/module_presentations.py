from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("game_credits", 0, mesh_pic_bandits, []),
]
