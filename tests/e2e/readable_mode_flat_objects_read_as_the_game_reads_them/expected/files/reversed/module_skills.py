from header_skills import *

skills = [
    ("rowing", "Rowing", sf_base_att_int|sf_effects_party, 10, "Each level speeds up your boats."),
    ("trade", "Trade", 0, 10, "Better prices."),
]
