from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("_comment___", prsntf_read_only|prsntf_manual_end_only|0x4, 0, []),
]
