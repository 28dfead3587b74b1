# not a Python name: "prsnt_#comment\xc3 (" = 0
