# not a Python name: "scn_quay_\"q\"\\" = 0
scn_right = 1
scn_other = 2
