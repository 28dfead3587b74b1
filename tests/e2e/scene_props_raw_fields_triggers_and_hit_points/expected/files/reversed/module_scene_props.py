from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
    ("mooring_post", sokf_dynamic, "mooring_post", "bo_mooring_post", []),
    ("harbour_gate", spr_hit_points(84), "harbour_gate", "bo_gate", [
        (ti_on_scene_prop_hit,
            [
                (store_trigger_param_1,":local_0"),
                (play_sound,SOUND+1),
                (assign,"$g_gate_hits",":local_0"),
            ]),
        (0.05,
            [
                (this_or_next|eq,1,reg5),
                (le,SCENE_PROP+3,"spr_dup"),
            ]),
    ]),
    ("dup", 0, "mesh_ ", "bo_x", []),
    ("dup", sokf_enforce_shadows, "m", "0", []),
]
