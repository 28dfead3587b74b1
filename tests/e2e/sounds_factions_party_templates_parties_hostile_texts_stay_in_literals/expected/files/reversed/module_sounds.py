# -*- coding: utf-8 -*-
from header_sounds import *

sounds = [
    ("q_uote_", 0, ["a\"b\\c.ogg", "x\xff\xfey.ogg"]),
    ("_x____", 0, [["中 文\r.ogg", 7]]),
]
