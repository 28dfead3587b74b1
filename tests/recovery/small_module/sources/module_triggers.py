from header_common import *
from header_operations import *
from header_triggers import *

triggers = [
  (1.0, 0, ti_once, [(eq, "$g_weather", 0)], [(assign, "$g_weather", 1), (display_message, "@Storm is coming")]),
  (0.25, 0.5, 0, [], []),
]
