from header_common import *
from header_operations import *
from header_parties import *
from header_items import *
from header_skills import *
from header_triggers import *
from header_troops import *
from module_constants import *

from marvek_constant import *


triggers = [
    (1.000000,0.000000,0.000000,
        [
            (eq,"$g_day",2),
        ],
        [
            (assign,"$g_gold",5),
        ]),
]
