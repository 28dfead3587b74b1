p___p_ = 0
p_ok = 1
