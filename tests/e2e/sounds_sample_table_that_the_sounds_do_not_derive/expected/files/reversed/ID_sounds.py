snd_one = 0
snd_two = 1
