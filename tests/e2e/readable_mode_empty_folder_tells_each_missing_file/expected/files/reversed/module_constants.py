# The registers that the headers do not name, as the sources use them.
