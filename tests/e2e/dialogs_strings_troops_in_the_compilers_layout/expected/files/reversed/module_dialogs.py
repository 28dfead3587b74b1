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
	[
		(eq,5,7),
	],
    "Hello_there.","guard_talk",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone,"guard_talk",
	[],
    "","close_window",
	[
		(change_screen_view_character),
	], "bye_voice"],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[party_tpl|3,"guard_talk",
	[],
    "Say_\"hi\"\\","quote",
	[]],
]
