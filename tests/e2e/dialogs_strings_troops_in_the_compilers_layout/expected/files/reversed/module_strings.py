strings = [
	("hello","Hello_world"),
	("empty",""),
	("quote","Say_\"hi\"\\"),
]