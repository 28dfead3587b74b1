fac_Rebels = 0
fac_guards = 1
