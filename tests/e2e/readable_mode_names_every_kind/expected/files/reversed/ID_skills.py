skl_trade = 0
