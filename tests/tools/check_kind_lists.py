#!/usr/bin/env python3
"""Checks every list of file kinds outside src/ against the tool's table.

Usage: check_kind_lists.py LIST_KINDS

LIST_KINDS is the program that prints the table (list_kinds.cpp). A kind
added to the table must then appear wherever the tree lists the kinds:
the fuzz targets (fuzz/targets.txt, which the fuzz build, the corpus
collector and scripts/fuzz.sh read), the valid files of the fuzzers' mod
folder, a section of the fuzz dictionary, the list names that the source
checker allows, the files that the benchmark writes and measures, the
build model's kinds, the small module, the README's table of mode 3, the
sample mod folder and the end-to-end baseline.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FUZZ = os.path.join(ROOT, "fuzz")
BENCH = os.path.join(ROOT, "bench")
RECOVERY = os.path.join(ROOT, "tests", "recovery")
SMALL_MODULE = os.path.join(RECOVERY, "small_module")
BASELINE = os.path.join(ROOT, "tests", "e2e", "_baseline")
sys.path[:0] = [RECOVERY, BENCH]

import build_model  # noqa: E402
import measure  # noqa: E402

Kind = collections.namedtuple("Kind", ["input_file", "progress_name",
                                       "modes", "id_file", "id_prefix",
                                       "tag"])

# Set by main() from the command line.
LIST_KINDS = None


def load_kinds(program):
    """The rows that `program` prints, as Kinds: an empty text is "", the
    modes a tuple of numbers."""
    printed = subprocess.run([program], check=True, stdout=subprocess.PIPE)
    kinds = []
    for line in printed.stdout.decode("ascii").splitlines():
        fields = ["" if f == "-" else f for f in line.split("\t")]
        if len(fields) != len(Kind._fields):
            raise ValueError("not a row of the table: %r" % line)
        fields[2] = tuple(int(m) for m in fields[2].split(",") if m)
        fields[5] = int(fields[5])
        kinds.append(Kind(*fields))
    return kinds


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def listed_lines(path):
    """The lines of a list file that are neither blank nor comments."""
    return [line.strip() for line in read_text(path).splitlines()
            if line.strip() and not line.startswith("#")]


def cpp_array_strings(path, array):
    """The string literals inside the braces of `array` in a C++ source."""
    text = read_text(path)
    start = text.index(array + "[] = {")
    end = text.index("\n};", start)
    return re.findall(r'"((?:[^"\\]|\\.)*)"', text[start:end])


def dictionary_sections(path):
    """{file name: its tokens} of the "# file: NAME" sections of a fuzz
    dictionary, each token as it stands between the quotes."""
    sections = {}
    tokens = None
    for line in read_text(path).splitlines():
        found = re.match(r"# file: (\S+)$", line)
        if found:
            tokens = sections.setdefault(found.group(1), [])
        elif tokens is not None and line.startswith('"'):
            tokens.append(line.strip()[1:-1])
    return sections


def files_in(folder):
    return set(os.listdir(folder)) if os.path.isdir(folder) else set()


class KindLists(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.kinds = load_kinds(LIST_KINDS)

    def test_the_table_lists_kinds(self):
        self.assertGreater(len(self.kinds), 0)
        names = [kind.input_file for kind in self.kinds]
        self.assertEqual(len(names), len(set(names)), names)

    def assert_each_kind(self, where, holds, kinds=None):
        """`holds(kind)` for every kind (of `kinds`, by default all)."""
        missing = [kind.input_file
                   for kind in (self.kinds if kinds is None else kinds)
                   if not holds(kind)]
        self.assertEqual(missing, [], "kinds missing from " + where)

    # --- fuzzing -----------------------------------------------------------

    def test_every_kind_has_a_fuzz_target(self):
        targets = set(listed_lines(os.path.join(FUZZ, "targets.txt")))
        self.assert_each_kind("fuzz/targets.txt", lambda kind:
                              kind.input_file[:-len(".txt")] in targets)

    def test_the_fuzzers_mod_folder_has_a_valid_file_of_every_kind(self):
        files = cpp_array_strings(os.path.join(FUZZ, "fuzz_mod_folder.cpp"),
                                  "kValidModuleFiles")
        self.assert_each_kind("kValidModuleFiles of fuzz/fuzz_mod_folder.cpp",
                              lambda kind: kind.input_file in files)

    def test_the_fuzz_dictionary_has_a_section_of_every_kind(self):
        sections = dictionary_sections(os.path.join(FUZZ,
                                                    "module_files.dict"))
        self.assert_each_kind("the sections of fuzz/module_files.dict",
                              lambda kind: kind.input_file in sections)
        # What a section must hold is read off the small module's compiled
        # file of the kind: its header line, where the file opens with one
        # rather than with its count, and the prefix of the ids where the
        # file spells them with it.
        for kind in self.kinds:
            tokens = sections.get(kind.input_file, [])
            path = os.path.join(SMALL_MODULE, "expected", kind.input_file)
            if not os.path.exists(path):
                continue  # told by the check of the small module
            with open(path, "rb") as f:
                compiled = f.read().decode("utf-8", "replace")
            header = compiled.split("\n", 1)[0].strip()
            with self.subTest(kind.input_file):
                if not header.isdigit():
                    self.assertIn(header, tokens, "its header line")
                words = compiled.split()
                if kind.id_prefix and any(w.startswith(kind.id_prefix)
                                          for w in words):
                    self.assertTrue(
                        any(kind.id_prefix in token for token in tokens),
                        "its id prefix %s" % kind.id_prefix)

    def test_the_source_checker_allows_the_list_of_every_kind(self):
        names = set(cpp_array_strings(
            os.path.join(FUZZ, "python_source_check.cpp"), "kFixedNames"))
        modules = {kind.module + ".py": kind
                   for kind in build_model.KINDS}
        # The name of the list that a kind's source defines is the build
        # model's, whose kinds are checked against the table below.
        self.assert_each_kind("the modules of build_model.KINDS",
                              lambda kind: kind.progress_name in modules)
        self.assert_each_kind(
            "kFixedNames of fuzz/python_source_check.cpp", lambda kind:
            kind.progress_name not in modules or
            modules[kind.progress_name].list_name in names)

    # --- the benchmark -----------------------------------------------------

    def test_the_benchmark_writes_every_kind(self):
        with tempfile.TemporaryDirectory() as folder:
            # 1 MB: below about that, the generator has too few records for
            # the references it writes, and refuses.
            subprocess.run([sys.executable,
                            os.path.join(BENCH, "generate.py"), folder, "1"],
                           check=True)
            written = files_in(folder)
        self.assert_each_kind("the folder of bench/generate.py",
                              lambda kind: kind.input_file in written)

    def test_the_benchmark_measures_every_kind_in_its_modes(self):
        for mode in range(4):
            self.assert_each_kind(
                "bench/measure.py's inputs of mode %d" % mode,
                lambda kind: kind.input_file in measure.mode_inputs(mode),
                [kind for kind in self.kinds if mode in kind.modes])

    # --- full recovery -----------------------------------------------------

    def test_the_build_model_compiles_every_kind_of_mode_3(self):
        model = {kind.compiled: kind for kind in build_model.KINDS}
        readable = [kind for kind in self.kinds if 3 in kind.modes]
        self.assert_each_kind("build_model.KINDS", lambda kind:
                              kind.input_file in model, readable)
        # Mode 3 writes a whole module: the model builds no file besides.
        self.assertEqual(
            sorted(set(model) - {kind.input_file for kind in readable}), [],
            "files of build_model.KINDS that mode 3 does not convert")
        for kind in readable:
            built = model.get(kind.input_file)
            if built is None:
                continue
            with self.subTest(kind.input_file):
                self.assertEqual(built.module + ".py", kind.progress_name)
                self.assertEqual(built.id_file + ".py" if built.id_file
                                 else "", kind.id_file)
                self.assertEqual(built.id_prefix or "", kind.id_prefix)
                self.assertEqual(-1 if built.tag is None else built.tag,
                                 kind.tag)
        self.assertEqual(sorted(build_model.IMPORT_ORDER),
                         sorted(kind.key for kind in build_model.KINDS),
                         "build_model.IMPORT_ORDER")

    def test_the_small_module_has_every_file(self):
        expected = files_in(os.path.join(SMALL_MODULE, "expected"))
        sources = files_in(os.path.join(SMALL_MODULE, "sources"))
        readable = [kind for kind in self.kinds if 3 in kind.modes]
        self.assert_each_kind("small_module/expected",
                              lambda kind: kind.input_file in expected)
        self.assert_each_kind("small_module/sources", lambda kind:
                              kind.progress_name in sources, readable)
        for folder, files in (("expected", expected), ("sources", sources)):
            self.assert_each_kind("the ID files of small_module/" + folder,
                                  lambda kind: not kind.id_file or
                                  kind.id_file in files)

    # --- the documents and the sample --------------------------------------

    def test_the_readme_names_the_source_of_every_kind_of_mode_3(self):
        readme = read_text(os.path.join(ROOT, "README.md"))
        section = readme.split("### Mode 3: what it writes", 1)[-1]
        table = section.split("\n#", 1)[0]
        pairs = set(re.findall(r"`([^`]+\.txt)` \| `([^`]+\.py)`", table))
        self.assert_each_kind(
            "the table of README.md's \"Mode 3: what it writes\"",
            lambda kind: (kind.input_file, kind.progress_name) in pairs,
            [kind for kind in self.kinds if 3 in kind.modes])

    def test_the_sample_mod_folder_has_every_kind(self):
        sample = files_in(os.path.join(ROOT, "sample"))
        self.assert_each_kind("sample/", lambda kind:
                              kind.input_file in sample)

    # --- the end-to-end baseline -------------------------------------------

    def test_the_baseline_holds_every_file_of_modes_0_and_3(self):
        # The baseline mod folder holds the files that modes 0 and 1
        # convert; mode 3 writes the ID file of every kind beside, the
        # kinds whose files are missing too.
        given = files_in(os.path.join(BASELINE, "input"))
        conversion = files_in(os.path.join(BASELINE, "conversion",
                                           "reversed"))
        readable = files_in(os.path.join(BASELINE, "readable", "reversed"))
        converted = [kind for kind in self.kinds if 0 in kind.modes]
        self.assert_each_kind("_baseline/input", lambda kind:
                              kind.input_file in given, converted)
        # The troops write a listing named after their source outside
        # mode 3.
        self.assert_each_kind("_baseline/conversion", lambda kind: any(
            name == kind.progress_name or
            name.startswith(kind.progress_name + ".")
            for name in conversion), converted)
        self.assert_each_kind("_baseline/readable", lambda kind:
                              kind.progress_name in readable,
                              [kind for kind in converted
                               if 3 in kind.modes])
        self.assert_each_kind("the ID files of _baseline/readable",
                              lambda kind: not kind.id_file or
                              kind.id_file in readable)


def main():
    global LIST_KINDS
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    LIST_KINDS = os.path.abspath(sys.argv.pop(1))
    unittest.main()


if __name__ == "__main__":
    main()
