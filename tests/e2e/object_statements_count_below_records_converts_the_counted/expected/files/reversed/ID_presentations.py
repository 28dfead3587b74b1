prsnt_credits = 0
