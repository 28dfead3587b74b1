"""Python 2 reads every id and text of module_strings.py back as the bytes
of strings.txt."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import check_strings_read_back  # noqa: E402

check_strings_read_back(sys.argv[1])
