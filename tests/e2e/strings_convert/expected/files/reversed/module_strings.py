# -*- coding: utf-8 -*-
strings = [
	("hello","Hello_world"),
	("two","text_2"),
	("x","abc"),
	("three","a"),
	("q","say_\"hi\""),
	("b","back\\slash"),
	("bq","a\\\"b"),
	("end","trailing\\"),
	("cr","a"),
	("zh","你好"),
]