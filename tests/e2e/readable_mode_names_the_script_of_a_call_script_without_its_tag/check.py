"""The build model compiles the written scripts: the call_script that gave
its script as a plain number comes back as the tagged reference, which is
what the compiler makes of a script name; the rest of the file comes back
as it was."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

SCRIPT = 13 << 56
check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py"],
              ["scripts.txt"],
              want={"scripts.txt": b"scriptsfile version 1\n2\ncaller -1\n"
                    b" 2 1 1 %d 1 1 %d \ncallee -1\n 0 \n"
                    % (SCRIPT + 1, SCRIPT + 1)})
