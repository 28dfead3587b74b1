track_harbour_theme = 0
track_1 = 1
track_Harbour_Theme_2 = 2
track_3 = 3
track_cracked = 4
track_huge = 5
track_neg = 6
track_big = 7
