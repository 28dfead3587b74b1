prsnt_harbour_chart = 0
