snd_click = 0
snd_door = 1
snd_empty_name = 2
snd_big_bell = 3
snd_silence = 4
