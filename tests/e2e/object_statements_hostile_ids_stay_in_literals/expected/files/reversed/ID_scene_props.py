spr______evil = 0
spr_sp_ace_nul = 1
