qst_deliver_message = 0
qsttag_deliver_message = 504403158265495552
