reserved_variables = []
