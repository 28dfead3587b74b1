pt_none = 0
pt_guards = 1
pt_odd = 2
pt_Bandits = 3
