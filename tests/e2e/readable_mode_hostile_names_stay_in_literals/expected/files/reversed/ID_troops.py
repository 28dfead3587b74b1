# not a Python name: "trp_a\"b\\" = 0
