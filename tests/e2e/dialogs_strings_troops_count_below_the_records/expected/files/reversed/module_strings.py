strings = [
	("first","First"),
]