itm_q_uote__x = 0
