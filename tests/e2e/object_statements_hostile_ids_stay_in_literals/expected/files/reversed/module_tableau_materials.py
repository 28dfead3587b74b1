from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
    ("it_s_n", 0, "\"\"\"", 1, 2, 3, 4, 5, 6,
        [
            (assign,"spr_sp_ace_nul","spr______evil"),
        ]),
]
