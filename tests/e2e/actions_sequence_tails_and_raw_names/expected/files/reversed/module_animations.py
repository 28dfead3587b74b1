from header_animations import *

animations = [
    ["wave_oar", 0, amf_rider_rot_bow,
        [1.5, "oar_anim", 0, 40, arf_blend_in_1],
        [0.8, "oar_anim", 40, 60, arf_blend_in_1, 0, (0.0, 0.25, 0.0), 0.4]],
    ["row", 0, 0,
        [2.0, "row\x00a\rb", 0, 10, 0, pack2f(0.03, 0)]],
    ["pull", 0x10, 0,
        [0.5, "pull_anim", 5, 9, 0, pack2f(0.012, 0), (1.0, 0.0, -1.0)]],
    ["stand_still", acf_synch_with_horse, 4095|amf_start_instantly|amf_use_cycle_period|amf_use_weapon_speed|amf_use_defend_speed|amf_accurate_body|amf_client_prediction|amf_play|amf_keep|amf_restart|amf_hide_weapon|amf_client_owner_prediction|amf_use_inertia|amf_continue_to_next|0xef000,
        [1e-05, "stand anim ", 0, 1, 0, -5, (-0.0, 0.05, 100.0), 0.0],
        [-0.05, "res \"q\" \\b 0.0 0.0 0.0 0.0", 0, 1, arf_blend_in_1]],
    ["idle", 0, 0],
    ["___", 0, 0],
]
