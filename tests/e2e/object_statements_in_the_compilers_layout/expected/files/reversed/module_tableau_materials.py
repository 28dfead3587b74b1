from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
    ("pennant", 0, "sample pennant", 256, 256, 0, 0, 200, 200,
        [
            (assign,"$g_gold",4),
        ]),
    ("sign", 1, "sample_sign", 128, 64, -10, -5, 10, 5,
        []),
]
