qst_find_ferryman = 0
qst_odd_bits = 1
qst_plain_quest = 2
qsttag_find_ferryman = 504403158265495552
qsttag_odd_bits = 504403158265495553
qsttag_plain_quest = 504403158265495554
