script_in_order = 0
script_out_of_order = 1
