# not a Python name: "p_#\"p\\" = 0
p_ok = 1
