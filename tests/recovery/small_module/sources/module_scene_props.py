from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *

scene_props = [
  ("mooring_post", 0x2000, "mooring_post", "bo_mooring_post", []),
  ("harbour_gate", 0x5400000, "harbour_gate", "bo_gate",
   [(ti_on_scene_prop_hit, [(store_trigger_param_1, ":agent"), (play_sound, "snd_splash"),
                            (assign, "$g_gate_hits", ":agent")])]),
]
