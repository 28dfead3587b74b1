prsnt_harbour_chart = 0
prsnt_empty_card = 1
