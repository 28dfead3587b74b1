# not a Python name: "itm_a\"b]\\#" = 0
