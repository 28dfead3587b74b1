# The registers that the headers do not name, as the sources use them.
reg64 = 72057594037928000
