from header_sounds import *

sounds = [
    ("bell_harbour", sf_priority_5|sf_vol_9, ["bell_a.ogg", ["bell_b.ogg", 3]]),
    ("rain_loop", sf_2d|sf_looping|sf_start_at_random_pos|sf_stream_from_hd|sf_always_send_via_network|0x1000, ["rain_loop.ogg"]),
    ("quiet", 0, []),
]
