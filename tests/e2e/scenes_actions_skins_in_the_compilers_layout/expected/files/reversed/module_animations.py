from header_animations import *

animations = [
    ["wave_oar", 0, amf_rider_rot_bow,
        [1.5, "oar_anim", 0, 40, arf_blend_in_1],
        [0.8, "oar_anim", 40, 60, arf_blend_in_1, 0, (0.0, 0.25, 0.0), 0.4]],
    ["stand_still", acf_synch_with_horse, 4095|amf_start_instantly|amf_use_cycle_period|amf_use_weapon_speed|amf_use_defend_speed|amf_accurate_body|amf_client_prediction|amf_play|amf_keep|amf_restart|amf_hide_weapon|amf_client_owner_prediction|amf_use_inertia|amf_continue_to_next|0xef000,
        [-0.2, "stand_anim", 0, 1, 0, -5, (-60.0, 0.9, 100.0)]],
    ["row", 0, 0,
        [2.0, "row_anim", 0, 10, 0, pack2f(0.03, 0)]],
    ["idle", 0, 0],
]
