pt_smugglers = 0
pt_odd_one = 1
