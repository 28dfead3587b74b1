"""The written items compile to what the sources can say: one name for
both copies, the id lower-cased, hit points that carry the swing damage's
six bits, and stats cut to what the compiler prints."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

WANT = b"""itemsfile version 3
4
 itm_sword Sword Sword 1  sword 0  2 0 100 0 1.500000 100 0 0 0 0 18432 95 0 90 0 0 530
 0
0

 itm_anvil Anvil Anvil 0  0 0 10 0 63.750000 100 44 0 0 0 0 0 0 0 0 0 0
 0
0

 itm_shield Shield Shield 1  shield 0  7 0 150 0 4.000000 100 0 0 0 0 3372 90 0 0 0 0 3
 0
0

 itm_stone Stone Stone 1  stone 0  0 0 1 0 1.250000 100 0 0 0 0 0 0 0 0 0 0 0
 0
0

"""

check_rebuild(sys.argv[1], ["module_items.py", "module_constants.py",
                            "marvek_constant.py"],
              ["item_kinds1.txt"], {"item_kinds1.txt": WANT})
