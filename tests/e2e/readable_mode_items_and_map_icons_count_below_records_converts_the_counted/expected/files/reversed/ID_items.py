itm_bone_club = 0
