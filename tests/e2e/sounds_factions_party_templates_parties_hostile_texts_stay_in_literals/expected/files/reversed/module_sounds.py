# -*- coding: utf-8 -*-
sounds = [
  ("q\"uote\\", 0, ["a\"b\\c.ogg", "x\xff\xfey.ogg"]),
  ("#x \"\"\"", 0, [["中 文\r.ogg", 7]]),
]
