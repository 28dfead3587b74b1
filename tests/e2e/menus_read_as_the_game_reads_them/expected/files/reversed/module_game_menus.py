from header_game_menus import *
from header_parties import *
from header_items import *
from header_mission_templates import *
from header_music import *
from header_terrain_types import *

from module_constants import *

from marvek_constant import *


game_menus = [
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("start_game",0,
"Welcome_\"hero\"",
"none",
	[],
  [ #Option List Begin
	("go",
	[],
	"Go_on",
	[]),
	("quit",
	[
		(eq,5,7),
	],
	"Quit",
	[
		(jump_to_menu,"mnu_empty_opts"),
	],"door"),
  ]),
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("empty_opts",4,
"Nothing_here",
"none",
	[
		(eq,VAR+5,0),
	],
  [ #Option List Begin
  ]),
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("jump",-1,
"Jump",
"none",
	[
		(jump_to_menu,"mnu_start_game"),
	],
  [ #Option List Begin
	("first",
	[],
	"First",
	[],"x"),
  ]),
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("\"quote",0,
"Cut_\\",
"none",
	[],
  [ #Option List Begin
	("a\\b",
	[],
	"x\"",
	[],"l\\"),
  ]),
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("",0,
"Short_id",
"none",
	[],
  [ #Option List Begin
  ]),
#**************************************************
#*                New Menu Begin                  *
#**************************************************
("after",0,
"Lost",
"none",
	[],
  [ #Option List Begin
	("z",
	[],
	"z",
	[]),
  ]),
]
