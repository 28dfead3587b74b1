from header_items import *
from header_operations import *
from header_triggers import *
from ID_factions import *

items = [
  ["bone_club", "Bone Club", [("bone_club", 0)], 0x2, 0x4, 30,
   weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, 2), 0, [], [fac_outlaws]],
  ["oar", "Oar", [("oar", 0), ("oar_wet ", 0x10)], 0x2, 0, 12,
   weight(3)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|thrust_damage(9, 1),
   0x3, [(ti_on_init_item, [(assign, "$g_oar_weight", 3), (display_message, "@Ahoy there")])]],
  ["Ferry Ticket", "Ferry Ticket", [], 0, 0, 5, 0, 0],
]
