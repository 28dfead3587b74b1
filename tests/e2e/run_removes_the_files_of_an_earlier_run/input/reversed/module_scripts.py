scripts = ["old"]
