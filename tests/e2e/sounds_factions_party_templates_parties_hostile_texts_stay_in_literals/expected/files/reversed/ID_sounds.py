snd_q_uote_ = 0
snd__x____ = 1
