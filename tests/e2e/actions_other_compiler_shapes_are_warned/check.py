"""The written animations compile to what this compiler makes of them: the
blend values after two blanks (one blank before them is read alike, as the
game reads it, and not told), the second "walk" dropped, and the action
without sequences with its count."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

want = (b'3\n'
        b' walk 0 0  1\n'
        b'  1.000000 walk 0 10 0 0 0.100000 0.200000 0.300000  0.400000 \n'
        b' none 0 0  0\n'
        b' run 0 0  1\n'
        b'  1.000000 run 0 10 0 0 0.100000 0.200000 0.300000  0.0 \n')
check_rebuild(sys.argv[1], ["module_animations.py"], ["actions.txt"],
              {"actions.txt": want})
