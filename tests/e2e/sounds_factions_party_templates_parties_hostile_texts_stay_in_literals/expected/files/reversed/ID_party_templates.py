pt_t__ = 0
