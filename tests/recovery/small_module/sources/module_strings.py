strings = [
  ("no_string", "NO STRING!"),
  ("ferry_price", "The ferry costs {reg0} denars."),
]
