snd_bell_harbour = 0
snd_splash = 1
