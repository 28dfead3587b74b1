from header_sounds import *

sounds = [
    ("click", 0, ["click.ogg"]),
    ("door", sf_2d|sf_always_send_via_network, ["door open.wav", ["door_close.wav", 5]]),
    ("empty_name", 0x40000000, [""]),
    ("big_bell", sf_2d|sf_looping, ["bell.ogg", ["click.ogg", 12]]),
    ("silence", sf_2d|sf_looping, []),
]
