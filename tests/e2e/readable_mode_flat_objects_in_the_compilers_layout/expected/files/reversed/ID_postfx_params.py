pfx_default = 0
pfx_dusk = 1
