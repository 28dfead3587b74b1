# not a Python name: "tableau_it's\\n" = 0
