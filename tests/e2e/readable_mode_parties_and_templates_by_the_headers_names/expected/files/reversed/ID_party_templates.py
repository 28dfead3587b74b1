pt_steppe_bandits = 0
pt_merchant_caravan = 1
pt_kingdom_hero_party = 2
