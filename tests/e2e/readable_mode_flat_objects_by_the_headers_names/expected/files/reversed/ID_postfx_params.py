pfx_high_hdr = 0
pfx_odd_bits = 1
