skills = [
  ("rowing", "Rowing", 18, 10, "Each_level_speeds_up_your_boats."),
  ("trade", "Trade", 0, 10, "Better_prices."),
]
