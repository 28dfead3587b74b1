ferry_price = 40
slot_party_ferry = 12
