pt_smugglers = 0
pt_odd = 1
