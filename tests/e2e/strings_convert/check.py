"""Python reads every string of module_strings.py back as the input bytes."""
import os
import sys

mod = sys.argv[1]
with open(os.path.join(mod, "strings.txt"), "rb") as f:
    lines = f.read().split(b"\n")[2:]
want = []
for line in lines:
    line = line.rstrip(b"\r").strip(b" ")
    if not line:
        continue
    tokens = [t for t in line.split(b" ") if t]
    if not tokens[0].startswith(b"str_"):
        continue
    text = tokens[1] if len(tokens) == 2 else b""
    want.append(text)

with open(os.path.join(mod, "reversed", "module_strings.py"), "rb") as f:
    source = f.read()
scope = {}
exec(compile(source, "module_strings.py", "exec"), scope)
got = [text.encode("utf-8") for _, text in scope["strings"]]
if got != want:
    print("read back:", got)
    print("input:    ", want)
    sys.exit(1)
