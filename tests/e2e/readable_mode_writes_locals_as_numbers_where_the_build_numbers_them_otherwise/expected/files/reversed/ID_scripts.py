script_in_order = 0
script_read_first = 1
script_unlisted = 2
