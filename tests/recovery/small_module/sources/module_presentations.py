from header_common import *
from header_operations import *
from header_triggers import *
from ID_meshes import *

presentations = [
  ("harbour_chart", 0, mesh_flag_river,
   [(ti_on_presentation_load, [(presentation_set_duration, 999999), (call_script, "script_update_ferries")]),
    (ti_on_presentation_run, [(store_trigger_param_1, ":time"), (ge, ":time", 10), (assign, "$g_chart_open", 0)])]),
]
