snd_click = 0
