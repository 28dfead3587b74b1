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
    "Hello.","event_triggered",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone|plyr,"event_triggered",
	[],
    "Show me.","trade",
	[]],
#**************************************************
#*               New Dialog Begin                 *
#**************************************************
[anyone,"trade",
	[],
    "Here.","party_relieved",
	[
		(change_screen_view_character),
	]],
]
