str_party_strength__reg25__s58_ = 0
str_a_b = 1
str_A_b_2 = 2
str_a_b_2 = 3
str_a_b_3 = 4
