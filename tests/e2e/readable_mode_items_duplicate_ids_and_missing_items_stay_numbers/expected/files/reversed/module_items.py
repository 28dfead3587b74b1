from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
    ["sword", "Sword", [], 0, 0, 1,
        0, 0,
        [
            (ti_on_init_item,
                [
                    (assign,"$g_best_item","itm_sword"),
                    (assign,"$g_best_item",ITEM+1),
                    (assign,"$g_best_item",ITEM+2),
                ]),
        ]],
    ["sword", "Sword", [], 0, 0, 2,
        0, 0],
]
