tableau_it_s_n = 0
