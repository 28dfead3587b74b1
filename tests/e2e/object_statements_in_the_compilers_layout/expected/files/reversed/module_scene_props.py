from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
    ("gate", spr_hit_points(84), "harbour gate", "bo_gate", [
        (ti_on_scene_prop_hit,
            [
                (assign,"$g_gold",5),
            ]),
    ]),
    ("post", sokf_dynamic, "mooring_post ", "bo_post", []),
    ("barrel", 0, "barrel", "bo_barrel", [
        (0.5,
            []),
        (ti_once,
            [
                (assign,"$g_gold",6),
            ]),
    ]),
]
