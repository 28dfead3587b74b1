from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
    ("banner", 0, "sample_banner", 1, 1, 0, 0, 1, 1,
        []),
]
