anim_wave_oar = 0
# not a Python name: "anim_stand still" = 1
anim_row = 2
anim_idle = 3
