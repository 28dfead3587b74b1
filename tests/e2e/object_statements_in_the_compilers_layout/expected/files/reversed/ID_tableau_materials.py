tableau_pennant = 0
tableau_sign = 1
