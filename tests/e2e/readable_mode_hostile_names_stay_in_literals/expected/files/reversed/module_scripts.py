from header_common import *
from header_operations import *
from module_constants import *
from header_parties import *
from header_skills import *
from header_mission_templates import *
from header_items import *
from header_triggers import *
from header_terrain_types import *
from header_music import *
from header_map_icons import *
from ID_animations import *

from marvek_constant import *


scripts = [
    ("hostile",
        [
            (assign,"$x\", __import__(\"os\").system(\"echo pwned\") #","$back\\slash\\"),
            (assign,"$\xff\xfe","$nul\x00and\rcr"),
            (assign,"@Say \"hi\"\\","itm_a_b___"),
            (assign,"trp_a_b_",0),
        ]),
]
