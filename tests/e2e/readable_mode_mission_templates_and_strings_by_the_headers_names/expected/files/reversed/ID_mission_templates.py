mst_lead_charge = 0
mst_arena_melee = 1
