"""The written animations compile back to actions.txt byte for byte: every
tail (literal, pack word, triple, blend value, a blend of 0.000000), raw
names and resources with blanks, quotes, a backslash, a NUL, a CR and
UTF-8, a resource that ends like a literal tail, and an action without
sequences."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_animations.py"], ["actions.txt"])
