#!/usr/bin/env python3
"""Collects starting inputs for the fuzz targets from the mod folders of the
end-to-end fixtures.

Usage: collect_corpus.py OUT_DIR [MAX_BYTES]

For every fuzz target of targets.txt, OUT_DIR/<target>/ receives each distinct input file
of that kind found in tests/e2e/*/input/ (files above MAX_BYTES, default
16384, are left out, to keep the fuzzers fast). The targets of several files
get, per fixture with the first of them, the files joined by the line
"~~~~" (a missing file ends the input there, as the target reads it): merge
takes conversation_old.txt, conversation_new.txt and dialogs.csv; names
takes variables.txt, quick_strings.txt, item_kinds1.txt, factions.txt and
parties.txt.
"""
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(os.path.dirname(HERE), "tests", "e2e")
SPLIT_TARGETS = {
    "merge": ["conversation_old.txt", "conversation_new.txt", "dialogs.csv"],
    "names": ["variables.txt", "quick_strings.txt", "item_kinds1.txt",
              "factions.txt", "parties.txt"],
}
SEPARATOR = b"\n~~~~\n"


def fuzz_targets():
    """The targets of targets.txt, in its order."""
    with open(os.path.join(HERE, "targets.txt")) as f:
        return [line.strip() for line in f
                if line.strip() and not line.startswith("#")]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def split_input(folder, names):
    parts = []
    for name in names:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            break
        data = read(path)
        # The separator's leading line end may stand for the file's last one.
        parts.append(data[:-1] if data.endswith(b"\n") else data)
    return SEPARATOR.join(parts) if parts else None


def main():
    out = sys.argv[1]
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 16384
    targets = fuzz_targets()
    module_files = [t for t in targets if t not in SPLIT_TARGETS]
    inputs = {target: {} for target in targets}
    for fixture in sorted(os.listdir(FIXTURES)):
        folder = os.path.join(FIXTURES, fixture, "input")
        if not os.path.isdir(folder):
            continue
        for target in module_files:
            path = os.path.join(folder, target + ".txt")
            if os.path.isfile(path):
                data = read(path)
                if len(data) <= limit:
                    inputs[target].setdefault(data, fixture)
        for target, names in SPLIT_TARGETS.items():
            data = split_input(folder, names)
            if data is not None and len(data) <= limit:
                inputs[target].setdefault(data, fixture)
    for target, found in inputs.items():
        folder = os.path.join(out, target)
        os.makedirs(folder, exist_ok=True)
        for data, fixture in found.items():
            digest = hashlib.sha1(data).hexdigest()[:12]
            with open(os.path.join(folder, fixture + "-" + digest), "wb") as f:
                f.write(data)
    print("inputs: " + ", ".join("%s %d" % (t, len(s)) for t, s in
                                inputs.items()))


if __name__ == "__main__":
    main()
