from header_common import *
from header_operations import *

tableaus = [
  ("pennant_small", 0, "sample_pennant", 256, 256, 0, 0, 200, 200,
   [(cur_tableau_set_background_color, 0xFF888888)]),
  ("ferry_sign", 0x1, "sample_sign", 128, 64, -10, -5, 10, 5,
   [(store_script_param_1, ":colour"), (cur_tableau_add_mesh, "mesh_pic_harbour", 0, 0, ":colour"),
    (assign, "$g_sign_drawn", "$g_ferry_gold")]),
]
