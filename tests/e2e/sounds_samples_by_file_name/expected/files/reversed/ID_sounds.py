snd_click = 0
snd_door = 1
snd_empty_name = 2
# not a Python name: "snd_big bell" = 3
snd_silence = 4
