qst_a = 0
qsttag_a = 504403158265495552
