"""module_troops.py compiles back to the tokens of troops.txt as the game
reads them: the file holds them laid out otherwise (a byte-order mark,
CR LF, line ends moved, blanks doubled, tabs, leading zeros and plus
signs, blank lines), the inventory line of 65 items as the compiler laid
it out, which keeps them all."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_troops.py"], ["troops.txt"], as_game_reads=True)
