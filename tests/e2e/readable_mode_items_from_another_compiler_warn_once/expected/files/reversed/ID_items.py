itm_Sword = 0
itm_anvil = 1
itm_shield = 2
itm_stone = 3
