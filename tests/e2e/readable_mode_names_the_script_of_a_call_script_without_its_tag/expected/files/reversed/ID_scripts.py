script_caller = 0
script_callee = 1
