# -*- coding: utf-8 -*-
from ID_parties import *

parties = [
  ("#\"p\\", ")(", 0, 0, 0, 1, 0, 0, p_ok, (0.0, 0.0), []),
  ("ok", "中\xfe", 0, 0, 0, 0, 0, 0, 0, (0.0, 0.0), []),
]
