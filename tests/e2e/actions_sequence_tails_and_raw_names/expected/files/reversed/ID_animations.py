# -*- coding: utf-8 -*-
anim_wave_oar = 0
anim_row = 1
anim_pull = 2
# not a Python name: "anim_stand still" = 3
anim_idle = 4
# not a Python name: "anim_挥" = 5
