script_roles = 0
