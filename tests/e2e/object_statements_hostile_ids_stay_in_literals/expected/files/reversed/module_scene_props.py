# -*- coding: utf-8 -*-
from header_common import *
from header_operations import *
from header_triggers import *
from header_scene_props import *
from module_constants import *

from marvek_constant import *


scene_props = [
  ("\"),(\"evil", 0, "m\\", "bo\"\r\"x", [
  (ti_on_scene_prop_init,
	[
		(assign,"spr_\"),(\"evil","spr_sp ace\x00nul"),
		(assign,"tableau_it's\\n","prsnt_#comment\xc3 ("),
	]),]),
  ("sp ace\x00nul", 0, "\xff\xfe", "中", []),
]
