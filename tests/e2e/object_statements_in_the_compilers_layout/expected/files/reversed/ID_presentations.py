prsnt_chart = 0
prsnt_card = 1
