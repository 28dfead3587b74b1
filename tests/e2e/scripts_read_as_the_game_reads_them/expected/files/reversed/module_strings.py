strings = [
	("hello","Hello"),
	("say_\"hi\"","Hi"),
	("back\\slash","Back"),
]