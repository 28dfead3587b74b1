script_params_and_loops = 0
