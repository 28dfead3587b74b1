strings = [
	("gbk","\xcd\xea\xb3\xc9"),
]