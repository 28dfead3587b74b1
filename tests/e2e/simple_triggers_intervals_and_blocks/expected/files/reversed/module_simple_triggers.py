from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


simple_triggers = [
    (24.0,
        [
            (display_message,"@Storm is coming"),
        ]),
    (1e-05,
        []),
    (-0.0,
        [
            (assign,"$g_weather",1),
        ]),
    (ti_once,
        [
            (try_begin),
                (val_add,"$g_day",-5),
            (try_end),
        ]),
    (0.1,
        [
            (val_add,reg63,-9223372036854775808),
            (val_add,reg64,1),
        ]),
]
