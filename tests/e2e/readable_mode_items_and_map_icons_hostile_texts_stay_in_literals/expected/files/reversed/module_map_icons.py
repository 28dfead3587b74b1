from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_sounds import *
from header_map_icons import *

from marvek_constant import *


map_icons = [
    ("____import_os__", 0, "'''\\", 1.0, 0),
]
