from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


simple_triggers = [
    (24.0,
        [
            (eq,"$g_gold",1),
        ]),
    (0.0,
        []),
]
