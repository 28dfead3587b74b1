# -*- coding: utf-8 -*-
from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
    ("_____evil", 0, "m\\", "bo\"\r\"x", [
        (ti_on_scene_prop_init,
            [
                (assign,"spr______evil","spr_sp_ace_nul"),
                (assign,"tableau_it_s_n","prsnt__comment___"),
            ]),
    ]),
    ("sp_ace_nul", 0, "\xff\xfe", "中", []),
]
