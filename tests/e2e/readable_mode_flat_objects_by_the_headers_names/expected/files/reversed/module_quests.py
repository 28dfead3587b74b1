from header_quests import *

quests = [
    ("find_ferryman", "Find the Ferryman", qf_show_progression|qf_random_quest, "Ask at the river inn."),
    ("odd_bits", "Odd Bits", qf_random_quest|0x4, "Bit 4 has no name."),
    ("plain_quest", "Plain", 8, "Only bits without names."),
]
