reserved_variables = []
