skills = [
  ("rowing", "Rowing", 0x12, 10, "Each level speeds up your boats by 5%%."),
  ("haggling", "Hard Haggling", 0, 10, "Better\tprices for you."),
]
