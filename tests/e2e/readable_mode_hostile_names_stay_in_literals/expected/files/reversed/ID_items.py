itm_a_b___ = 0
