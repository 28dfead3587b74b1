from header_common import *
from header_operations import *
from header_triggers import *
from header_items import *
from module_constants import *
from ID_factions import *

from marvek_constant import *


items = [
  ["oar", "Oar", [("oar", 0), ("oar_wet ", 16)], 2, 0, 12,
   weight(3.0)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|thrust_damage(9, 1), 3,
   [
  (ti_on_init_item,
	[
		(assign,"$g_oar_weight",3),
		(display_message,"@Ahoy there"),
	]),]],
  ["round_shield", "Round_Shield", [("shield_round", 0)], 7, 0, 150,
   weight(2.5)|difficulty(3)|hit_points(1200)|spd_rtng(90)|weapon_length(50), 0,
   [], [0, 1]],
  ["ticket", "Ticket", [], 0, 0, 5,
   0, 0,
   [], []],
  ["arrows", "Arrows", [("arrow_a ", 3458764513820540928)], 3, 0, 72,
   weight(0.25)|abundance(60)|shoot_speed(95)|max_ammo(30), 0],
  ["falchion", "Falchion", [("", 0)], 2, 0, 105,
   weight(2.5)|difficulty(8)|spd_rtng(96)|weapon_length(73)|swing_damage(30, 0), 0,
   [
  (0.5,
	[
		(assign,"$g_talked",1),
	]),
  (1.0,
	[]),], [1]],
]
