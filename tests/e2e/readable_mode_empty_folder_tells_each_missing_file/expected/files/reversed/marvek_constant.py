VAR             =  2<<56
STRING          =  3<<56
ITEM            =  4<<56
TROOP           =  5<<56
FACTION         =  6<<56
QUEST           =  7<<56
PARTY_TPL       =  8<<56
PARTY           =  9<<56
SCENE           = 10<<56
MISSION_TPL     = 11<<56
MENU            = 12<<56
SCRIPT          = 13<<56
PARTICLE_SYS    = 14<<56
SCENE_PROP      = 15<<56
SOUND           = 16<<56
MICON           = 18<<56
SKILL           = 19<<56
MESH            = 20<<56
PRESENTATION    = 21<<56
QSTR            = 22<<56
MUSIC	       = 23<<56
TABLEAU         = 24<<56
ACTION          = 25<<56
END_UNRECOGNIZED = 26<<56


