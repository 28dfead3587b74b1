tableau_pennant_small = 0
tableau_ferry_sign = 1
tableau_blank = 2
