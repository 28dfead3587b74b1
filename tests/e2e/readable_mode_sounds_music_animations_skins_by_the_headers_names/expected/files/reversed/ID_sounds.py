snd_bell_harbour = 0
snd_rain_loop = 1
snd_quiet = 2
