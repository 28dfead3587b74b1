from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
    ["a_b___", "Hostile", [], 0, 0, 0,
        0, 0],
]
