from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("harbour_chart", 0, 53, [
        (ti_on_presentation_load,
            [
                (presentation_set_duration,999999),
                (assign,"$g_open","prsnt_empty_card"),
            ]),
        (ti_on_presentation_run,
            [
                (store_trigger_param_1,":local_0"),
                (ge,":local_0",10),
                (assign,"$g_open",0),
            ]),
    ]),
    ("empty_card", 288230376151711744, 0, [
        (-0.0,
            []),
    ]),
]
