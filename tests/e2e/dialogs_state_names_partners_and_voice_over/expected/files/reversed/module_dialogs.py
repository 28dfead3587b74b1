from header_common import *
from header_dialogs import *
from header_operations import *
from header_parties import *
from header_item_modifiers import *
from header_skills import *
from header_triggers import *
from ID_troops import *
from ID_party_templates import *

from marvek_constant import *


dialogs = [
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone|plyr,"start",
	[],
    "Hello_\"friend\"","close_window",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone,"start",
	[
		(try_begin),
			(eq,5,7),
		(try_end),
	],
    "Again","close_window",
	[
		(ge,VAR+5,3),
	]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[7,"illegal_txt_defined_state0",
	[],
    "No_colon","illegal_txt_defined_state1",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[party_tpl|anyone|repeat_for_factions|repeat_for_parties|repeat_for_troops|repeat_for_100|repeat_for_1000|plyr|auto_proceed|multi_line|other(4095),"start",
	[],
    "Counter_moves","close_window",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[party_tpl|3,"a",
	[],
    "Three_pieces","b",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone|repeat_for_factions|repeat_for_parties|repeat_for_troops,"abc",
	[],
    "No_prefix","def",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone|other(5),"lonely",
	[],
    "Missing_end","illegal_txt_defined_state4",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[0,"x",
	[],
    "Spoken","y",
	[], "voice_hello"],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[0,"q\"uote",
	[],
    "T","back\\slash",
	[], "v\"o\\"],
]
