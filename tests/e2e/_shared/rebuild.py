"""Compiles written sources with the build model and compares the result
with the compiled files that the tool read.

From a fixture's check.py:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "_shared"))
    from rebuild import check_rebuild
    check_rebuild(sys.argv[1], ["module_meshes.py"], ["meshes.txt"])

The build model (tests/recovery/build_model.py) reads the sources as the
Module System's Python 2 does, so that texts and ids come back byte for
byte only if every literal holds exactly the compiled bytes.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD_MODEL = os.path.join(HERE, "..", "..", "recovery", "build_model.py")


def lines(data):
    return data.replace(b"\r", b"").split(b"\n")


def game_value(token):
    """A token as the game reads it: a number by its value, else its bytes."""
    for kind in (int, float):
        try:
            return kind(token)
        except ValueError:
            pass
    return token


def game_tokens(data):
    """The tokens of a compiled file as the game reads them: apart at any
    run of blanks, tabs and line ends, numbers by their value, a leading
    byte-order mark left out."""
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    return [game_value(token) for token in data.split()]


def check_rebuild(mod, sources, compiled, want=None, as_game_reads=False,
                  without_warnings=False):
    """Builds `sources` (names of files in mod/reversed) together with every
    ID file written there, and exits with status 1 unless each file of
    `compiled` comes out as the mod folder's own file, modulo CR; `want`
    maps a compiled file to the bytes that the build must give instead,
    where the tool warned that the file cannot come back as it was. With
    `as_game_reads` the files need only hold the same tokens as the game
    reads them (for a mod folder whose files another layout gives). With
    `without_warnings` the build must also warn of nothing, as the
    compiler warns, for instance, of a local that is never read."""
    want = want or {}
    reversed_ = os.path.join(mod, "reversed")
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "sources")
        os.mkdir(folder)
        for name in os.listdir(reversed_):
            if name in sources or (name.startswith("ID_") and
                                   name.endswith(".py")):
                shutil.copy(os.path.join(reversed_, name), folder)
        export = os.path.join(work, "export")
        built = subprocess.run(
            [sys.executable, BUILD_MODEL, folder, export, "--partial"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if built.returncode != 0:
            print(built.stdout.decode("utf-8", "replace"))
            sys.exit("the build model refused the sources")
        if without_warnings and b"warning:" in built.stdout:
            print(built.stdout.decode("utf-8", "replace"))
            sys.exit("the build warned")
        failed = False
        for name in compiled:
            with open(os.path.join(export, name), "rb") as f:
                got = f.read()
            if name in want:
                given = want[name]
            else:
                with open(os.path.join(mod, name), "rb") as f:
                    given = f.read()
            same = (game_tokens(got) == game_tokens(given) if as_game_reads
                    else lines(got) == lines(given))
            if not same:
                failed = True
                print("%s rebuilt:\n%r\nwanted:\n%r" % (name, got, given))
        if failed:
            sys.exit(1)
