scn_quay__q__ = 0
scn_right = 1
scn_other = 2
