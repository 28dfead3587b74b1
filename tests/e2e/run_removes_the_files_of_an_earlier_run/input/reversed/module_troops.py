troops = []
