from header_music import *

tracks = [
    ("harbour_theme", "harbour_theme.ogg", mtf_looping|mtf_module_track, mtf_culture_all),
    ("1", "storm at sea.ogg", mtf_culture_2, 0),
]
