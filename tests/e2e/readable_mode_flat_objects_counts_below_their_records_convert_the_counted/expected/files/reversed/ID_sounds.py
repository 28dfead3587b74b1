snd_a = 0
