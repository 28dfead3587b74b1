str_no_string = 0
str_welcome_message = 1
str_gold_reg1 = 2
