anim_walk = 0
anim_walk = 1
anim_none = 2
anim_run = 3
