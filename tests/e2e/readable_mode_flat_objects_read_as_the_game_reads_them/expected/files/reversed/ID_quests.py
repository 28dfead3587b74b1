qst_find_ferryman = 0
qst_pay_toll = 1
qsttag_find_ferryman = 504403158265495552
qsttag_pay_toll = 504403158265495553
