str_no_string = 0
str_ferry_price = 1
