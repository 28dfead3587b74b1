from header_sounds import *

sounds = [
    ("click", 0, ["click.ogg"]),
    ("door", sf_2d|sf_always_send_via_network, ["door open.wav", ["door_close.wav", 5]]),
]
