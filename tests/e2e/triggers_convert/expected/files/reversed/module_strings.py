strings = [
]