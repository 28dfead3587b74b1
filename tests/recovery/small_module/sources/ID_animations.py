anim_wave_oar = 0
anim_row = 1
anim_wave_oar = 0
anim_pull = 2
