anim_ride_horse = 0
anim_stand_idle = 1
