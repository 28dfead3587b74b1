snd_bell_x = 0
