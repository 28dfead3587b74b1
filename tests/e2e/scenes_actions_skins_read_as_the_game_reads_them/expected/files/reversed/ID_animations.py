anim_wave_oar = 0
anim_stand_still = 1
anim_row = 2
anim_idle = 3
