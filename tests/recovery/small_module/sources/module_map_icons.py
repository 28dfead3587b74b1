from header_common import *
from header_operations import *
from header_triggers import *
from ID_sounds import *

map_icons = [
  ("watchtower", 0, "map_watchtower", 0.4, 0),
  ("ferry_boat", 0x1, "map_ferry", 0.2, snd_splash,
   [(ti_on_init_map_icon, [(play_sound, "snd_bell_harbour"), (display_message, "@Ahoy there")])]),
  ("harbour_flag", 0, "map_flag", 1.0, 0, 0.0, 0.5, 1.25,
   [(1.0, [(assign, "$g_flag_raised", 1)])]),
]
