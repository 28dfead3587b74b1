from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
    ("game_banner", 0, "banner", 256, 256, 0, 0, 200, 200,
        []),
]
