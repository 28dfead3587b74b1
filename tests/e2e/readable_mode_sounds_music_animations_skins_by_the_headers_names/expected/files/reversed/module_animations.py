from header_animations import *

animations = [
    ["ride_horse", acf_synch_with_horse|acf_rot_vertical_bow|acf_anim_length(100), 10|amf_rider_rot_defend|amf_play|amf_restart,
        [1.5, "anim_ride_a", 0, 40, arf_blend_in_3|arf_make_walk_sound|arf_cyclic|arf_use_inv_walk_progress, pack2f(0.4, 0.9)],
        [0.8, "anim_ride_b", 40, 60, arf_blend_in_254|0x800, pack4f(0.1, 0.2, 0.3, 0.4), (0.0, 0.25, 0.0), 0.5]],
    ["stand_idle", 0, amf_start_instantly|0x20000,
        [2.0, "stand man", 0, 50, arf_blend_in_0],
        [1.0, "stand man", 50, 60, 0x22]],
]
