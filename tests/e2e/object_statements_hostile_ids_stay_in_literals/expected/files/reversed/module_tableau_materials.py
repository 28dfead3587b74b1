from header_common import *
from header_operations import *
from header_triggers import *
from module_constants import *

from marvek_constant import *


tableaus = [
  ("it's\\n", 0, "\"\"\"", 1, 2, 3, 4, 5, 6,
	[
		(assign,"spr_sp ace\x00nul","spr_\"),(\"evil"),
	]),
]
