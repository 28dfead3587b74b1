from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("chart", 0, 53, [
        (ti_on_presentation_load,
            [
                (assign,"$g_gold",8),
            ]),
        (ti_on_presentation_run,
            []),
    ]),
    ("card", 288230376151711744, 0, []),
]
