"""The mission templates' flags, types and spawn records, spelled by the
headers' names (bits that no name covers as a hex number), and the texts,
written with blanks, compile back to the mod folder's own
mission_templates.txt and strings.txt, and the build warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_mission_templates.py", "module_strings.py",
                            "module_constants.py", "marvek_constant.py"],
              ["mission_templates.txt", "strings.txt"], without_warnings=True)
