from header_parties import *

party_templates = [
    ("none", "None", 0, 0, 0, 0, []),
    ("looters", "Looters", 0, 0, 0, 0, []),
]
