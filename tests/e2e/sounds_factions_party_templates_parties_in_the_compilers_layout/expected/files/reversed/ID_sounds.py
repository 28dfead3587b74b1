snd_click = 0
snd_door = 1
