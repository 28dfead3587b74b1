# not a Python name: "pt_t\"\\" = 0
