# not a Python name: "snd_q\"uote\\" = 0
# not a Python name: "snd_#x \"\"\"" = 1
