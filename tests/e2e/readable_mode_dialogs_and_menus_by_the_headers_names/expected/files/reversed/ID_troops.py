trp_player = 0
trp_ramun = 1
