pfx_a = 0
