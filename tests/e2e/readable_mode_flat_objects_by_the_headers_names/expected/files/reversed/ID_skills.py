skl_rowing = 0
skl_haggle = 1
skl_odd_bits = 2
skl_plain = 3
