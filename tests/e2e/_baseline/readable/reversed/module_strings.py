strings = [
]
