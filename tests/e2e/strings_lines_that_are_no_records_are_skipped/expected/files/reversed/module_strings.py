strings = [
	("no_string","NO_STRING"),
	("hello","Hello"),
]