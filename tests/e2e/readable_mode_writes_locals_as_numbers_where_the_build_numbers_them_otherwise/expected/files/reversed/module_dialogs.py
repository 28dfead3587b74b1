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
    [anyone,"start",
        [
            (assign,1224979098644774913,0),
            (assign,1224979098644774912,1224979098644774913),
        ],
        "Hello.","close_window",
        [
            (assign,":unused_0",3),
        ]],
]
