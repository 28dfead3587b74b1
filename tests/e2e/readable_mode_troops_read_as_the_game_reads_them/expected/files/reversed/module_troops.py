from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *
from ID_troops import *

troops = [
  ["guard", "Town_Guard", "Town_Guards", 2, 0, 0, 3,
   [12, 57],
   0x807060504, 0x7018050100300801, 0x60000000500000004000000030000000200000001,
   0x1000000000000000000000000000000000000000000000000, 0x2,
   0, trp_captain, 0],
  ["captain", "Captain", "Captains", 0, 0, 0, 3,
   [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65],
   0x140a0a0a0a, 0x64190641906419064, 0,
   0, 0,
   "cap_image", 0, 0],
]
