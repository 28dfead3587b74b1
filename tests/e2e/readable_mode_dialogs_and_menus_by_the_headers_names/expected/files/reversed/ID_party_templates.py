pt_none = 0
pt_looters = 1
