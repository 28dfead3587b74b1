from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


simple_triggers = [
    (0.0,
        []),
]
