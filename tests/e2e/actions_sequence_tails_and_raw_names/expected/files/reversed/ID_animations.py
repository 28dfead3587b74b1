anim_wave_oar = 0
anim_row = 1
anim_pull = 2
anim_stand_still = 3
anim_idle = 4
anim____ = 5
