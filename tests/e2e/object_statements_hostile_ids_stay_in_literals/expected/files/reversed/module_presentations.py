from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *

from marvek_constant import *


presentations = [
  ("_comment___", 7, 0, []),
]
