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
    [1,"start",
        [],
        "Where to, {playername}?","ramun_talk",
        []],

    [anyone|plyr|repeat_for_troops,"ramun_talk",
        [
            (eq,"$g_day",1),
        ],
        "I need {s5}.","ramun_trade",
        []],

    [anyone|plyr,"ramun_trade",
        [],
        "Farewell then.","close_window",
        []],

    [party_tpl|1|auto_proceed,"start",
        [],
        "Hand over your gold!","looters_talk",
        []],

    [0|plyr|other(1),"looters_talk",
        [],
        "Run!","close_window",
        []],
]
