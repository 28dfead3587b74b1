anim_a = 0
