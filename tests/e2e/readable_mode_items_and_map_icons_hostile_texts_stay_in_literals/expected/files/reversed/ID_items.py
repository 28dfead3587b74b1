# not a Python name: "itm_q\"uote\\#x" = 0
