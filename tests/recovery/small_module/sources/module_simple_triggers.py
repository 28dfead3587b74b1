from header_common import *
from header_operations import *

simple_triggers = [
  (24.0, [(call_script, "script_update_ferries")]),
  (0.5, [(assign, "$g_ferry_gold", 0), (display_message, "@Welcome aboard!")]),
]
