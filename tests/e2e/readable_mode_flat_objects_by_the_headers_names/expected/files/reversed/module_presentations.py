from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("harbour_chart", prsntf_read_only|prsntf_manual_end_only, mesh_flag_river, []),
    ("odd_bits", prsntf_manual_end_only|0x4, mesh_flag_river, []),
    ("plain", 8, mesh_flag_river, []),
]
