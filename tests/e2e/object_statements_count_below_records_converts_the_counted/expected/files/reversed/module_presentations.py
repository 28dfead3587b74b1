from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *
from ID_meshes import *
from header_presentations import *

from marvek_constant import *


presentations = [
    ("credits", 0, 0, [
        (ti_on_presentation_load,
            []),
    ]),
]
