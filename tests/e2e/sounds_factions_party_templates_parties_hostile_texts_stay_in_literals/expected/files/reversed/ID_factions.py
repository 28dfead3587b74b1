# not a Python name: "fac_a\"b\\" = 0
fac_Upper = 1
