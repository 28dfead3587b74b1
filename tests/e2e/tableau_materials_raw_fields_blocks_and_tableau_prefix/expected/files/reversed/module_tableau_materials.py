from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
    ("pennant_small", 0, "sample_pennant", 256, 256, 0, 0, 200, 200,
        [
            (cur_tableau_set_background_color,4287137928),
        ]),
    ("ferry_sign", 1, "sample sign", 128, 64, -10, -5, 10, 5,
        [
            (store_script_param_1,":param_1"),
            (cur_tableau_add_mesh,MESH+1,pos0,0,":param_1"),
            (assign,"$g_sign","tableau_pennant_small"),
        ]),
    ("blank", 0, "sample_blank ", 1, 1, 0, 0, 1, 1,
        []),
]
