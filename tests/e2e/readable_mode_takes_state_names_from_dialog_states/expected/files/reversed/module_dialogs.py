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
    [anyone|plyr,"start",
        [],
        "Hello.","event_triggered",
        []],

    [anyone|plyr,"event_triggered",
        [],
        "Show me.","trade",
        []],

    [anyone,"trade",
        [],
        "Here.","party_relieved",
        [
            (change_screen_view_character),
        ]],
]
