pfx_default = 0
pfx_night_sky = 1
pfx_q__ = 2
