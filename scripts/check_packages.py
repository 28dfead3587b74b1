#!/usr/bin/env python3
"""Checks the two packages of a version: each holds exactly the program,
README.md and LICENSE in msreverse-VERSION/, and the Linux program says its
version.

Usage: check_packages.py DIST_FOLDER VERSION
"""
import os
import subprocess
import sys
import tarfile
import tempfile
import zipfile


def main():
    dist, version = sys.argv[1], sys.argv[2]
    name = "msreverse-" + version
    failures = []
    linux = os.path.join(dist, name + "-linux-x86_64.tar.gz")
    windows = os.path.join(dist, name + "-windows-x86_64.zip")
    with tarfile.open(linux) as tar:
        files = sorted(m.name for m in tar.getmembers() if m.isfile())
        want = sorted(name + "/" + f for f in ("msreverse", "README.md",
                                               "LICENSE"))
        if files != want:
            failures.append("%s holds %s" % (linux, files))
        with tempfile.TemporaryDirectory() as folder:
            tar.extractall(folder)
            program = os.path.join(folder, name, "msreverse")
            said = subprocess.run([program, "--version"],
                                  stdout=subprocess.PIPE).stdout
            if said != ("msreverse %s\n" % version).encode():
                failures.append("the packaged program says %r" % said)
    with zipfile.ZipFile(windows) as z:
        files = sorted(z.namelist())
        want = sorted(name + "/" + f for f in ("msreverse.exe", "README.md",
                                               "LICENSE"))
        if files != want:
            failures.append("%s holds %s" % (windows, files))
        if not z.read(name + "/msreverse.exe").startswith(b"MZ"):
            failures.append("msreverse.exe is no Windows program")
    if failures:
        print("\n".join(failures))
        return 1
    print("packages of %s: ok" % version)
    return 0


if __name__ == "__main__":
    sys.exit(main())
