# -*- coding: utf-8 -*-
strings = [
	("hello","Hello_world"),
	("two","text_2"),
	("x",""),
	("three",""),
	("q","say_\"hi\""),
	("b","back\\slash"),
	("bq","a\\\"b"),
	("end","trailing\\"),
	("cr","a\rb"),
	("zh","你好"),
]