pfx_default = 0
# not a Python name: "pfx_night sky" = 1
# not a Python name: "pfx_q\"\\" = 2
