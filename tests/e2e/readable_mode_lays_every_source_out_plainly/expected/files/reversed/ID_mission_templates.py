mst_meeting = 0
