"""The build model compiles the written scripts, whose quick strings are
written with a blank for each "_", into the given quick-string texts and
keys; the copy of a repeated text, written as that text, comes back as its
first entry, and the text after it moves up."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

QUICK_STRING = 22 << 56
SCRIPTS = (b"scriptsfile version 1\n1\ngreet -1\n 4 "
           + b"".join(b"1106 1 %d " % (QUICK_STRING + n)
                      for n in (0, 1, 0, 2)) + b"\n")
QUICK_STRINGS = (b"3\nqstr_Welcome_aboard Welcome_aboard\n"
                 b"qstr_Fair_winds_to_you_al Fair_winds_to_you_all_sailors\n"
                 b"qstr__Ahoy__there_ _Ahoy__there_\n")
check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py"],
              ["scripts.txt", "quick_strings.txt"],
              want={"scripts.txt": SCRIPTS, "quick_strings.txt": QUICK_STRINGS},
              without_warnings=True)
