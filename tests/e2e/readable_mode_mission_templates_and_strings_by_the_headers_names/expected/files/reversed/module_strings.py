strings = [
    ("no_string","NO STRING"),
    ("welcome_message","Welcome to {s1}, traveller!"),
    ("gold_reg1","Gold:  {reg1}"),
]
