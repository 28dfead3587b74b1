from header_music import *

tracks = [
    ("harbour_theme", "harbour_theme.ogg", mtf_culture_4|mtf_sit_travel, mtf_sit_night|mtf_sit_day),
    ("storm_at_sea", "storm_at_sea.mp3", mtf_looping|mtf_start_immediately|mtf_persist_until_finished|mtf_module_track|0x2000000, 0),
]
