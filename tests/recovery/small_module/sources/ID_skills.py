skl_rowing = 0
skl_haggling = 1
