skl_rowing = 0
skl_trade = 1
