from header_music import *

tracks = [
    ("harbour_theme", "harbour_theme.ogg", mtf_looping|mtf_module_track, mtf_culture_all),
    ("1", "storm at sea.ogg", mtf_culture_2, 0),
    ("Harbour_Theme_2", "Harbour_Theme.mp3", 0, mtf_culture_1),
    ("3", "say \"hi\"\\.ogg", mtf_culture_1, 0),
    ("cracked", "cracked.ogg", mtf_culture_1|mtf_culture_3, mtf_culture_3),
    ("huge", "huge.ogg", 36893488147419103232, 36893488147419103233),
    ("neg", "neg.ogg", -1, 0),
    ("big", "big.ogg", 0x8000000000000000, mtf_culture_all|mtf_looping|mtf_start_immediately|mtf_persist_until_finished|mtf_sit_tavern|mtf_sit_fight|mtf_sit_multiplayer_fight|mtf_sit_ambushed|mtf_sit_town|mtf_sit_town_infiltrate|mtf_sit_killed|mtf_sit_travel|mtf_sit_arena|mtf_sit_siege|mtf_sit_night|mtf_sit_day|mtf_sit_encounter_hostile|mtf_sit_main_title|mtf_sit_victorious|mtf_sit_feast|mtf_module_track|0x7fffffffee000000),
]
