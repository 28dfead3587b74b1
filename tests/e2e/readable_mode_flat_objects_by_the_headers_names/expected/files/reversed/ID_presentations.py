prsnt_harbour_chart = 0
prsnt_odd_bits = 1
prsnt_plain = 2
