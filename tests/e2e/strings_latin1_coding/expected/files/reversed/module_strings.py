# -*- coding: latin-1 -*-
strings = [
	("gbk","Íê³É"),
]