strings = [
    ("party_strength__reg25__s58_","Strength"),
    ("a_b","X"),
    ("A_b_2","Y"),
    ("a_b_2","Z"),
    ("a_b_3","W"),
]
