# -*- coding: utf-8 -*-
from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *
from header_item_modifiers import *

from marvek_constant import *


items = [
    ["q_uote__x", "N\"a\\me剑\xff", [("a	b\"\x00c\\ ", 0), ("\"\"\"", imodbit_plain|imodbit_cracked|imodbit_rusty)], itp_type_one_handed_wpn, 0, 1,
        0, 0],
]
