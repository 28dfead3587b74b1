from header_common import *
from header_troops import *
from header_skills import *
from ID_factions import *
from ID_items import *
from ID_scenes import *

troops = [
  ["ferryman", "Ferryman", "Ferrymen", 0x10, 0, 0, fac_river_clans, [itm_oar, itm_bone_club],
   0x50a0a0808, 0x5a, 0x3, 0x1b6db000000000000000000000000000, 0, 0, 2, 0],
  ["ferry_chest", "Chest", "Chests", 0, scn_ferry_landing, 0, 0, [], 0, 0, 0, 0],
  ["Harbour Master", "Harbour Master", "Harbour Masters", 0x1, scn_harbour_town, 7, fac_merchants,
   [itm_ferry_ticket], 1|2<<8|3<<16|4<<24|18<<32, 1023|2<<10|3<<60, 5|7<<32|9<<160,
   0x0123456789abcdef0011223344556677 << 128 | 0xffff, 1 << 255 | 1, "master_pic", 1, 1],
]
