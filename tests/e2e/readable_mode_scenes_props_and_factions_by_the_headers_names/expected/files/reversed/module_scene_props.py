from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
    ("mooring_post", sokf_dynamic, "mooring_post", "bo_mooring_post", []),
    ("harbour_gate", sokf_show_hit_point_bar|sokf_destructible|spr_hit_points(84)|spr_use_time(2), "harbour_gate", "bo_gate", []),
    ("river_barrier", sokf_type_barrier|sokf_enforce_shadows|sokf_static_movement, "0", "bo_barrier", []),
    ("odd_bits", sokf_moveable|0x1000000007, "odd_mesh", "bo_odd", []),
]
