from header_skills import *

skills = [
    ("rowing", "Rowing Skill", sf_base_att_agi|sf_inactive, 10, "Each level speeds up your boats."),
    ("haggle", "Haggle", sf_base_att_cha|sf_effects_party, 5, "Talk down prices."),
    ("odd_bits", "Odd", sf_base_att_int|sf_effects_party|sf_inactive|0x1000, 3, "X Y"),
    ("plain", "Plain", 32, 1, "None covers it"),
]
