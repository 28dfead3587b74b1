# not a Python name: "spr_\"),(\"evil" = 0
# not a Python name: "spr_sp ace\x00nul" = 1
