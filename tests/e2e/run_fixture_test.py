#!/usr/bin/env python3
"""Checks how run_fixture.py applies a fixture's expected/stdout.diff."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_fixture  # noqa: E402
from run_fixture import DiffError, apply_stdout_diff  # noqa: E402

BASELINE = b"".join(line + b"\n" for line in [
    b"Loading a.txt......done",
    b"Loading b.txt......done",
    b"",
    b"  ALL DONE",
    b"",
    b"20 sources missing",
])


def lines(*texts):
    return "".join(text + "\n" for text in texts).encode()


class ApplyTest(unittest.TestCase):

    def test_hunks_change_what_they_match(self):
        cases = [
            ("nothing", b"", BASELINE),
            ("replaced, with the header of diff -u",
             lines("--- stdout.mode0", "+++ stdout", "@@ -6 +6 @@",
                   "-20 sources missing", "+18 sources missing"),
             BASELINE.replace(b"20", b"18")),
            ("added after a context line, an empty line as context",
             lines("@@", " Loading b.txt......done", "+note", "@@", "",
                   "+  (and more)", "   ALL DONE"),
             BASELINE.replace(b"b.txt......done\n\n", b"b.txt......done\n"
                              b"note\n\n  (and more)\n")),
            ("the rest dropped after a replaced line",
             lines("@@", "-Loading b.txt......done",
                   "+Loading b.txt......b.txt is cut short", "-...",
                   "+1 file left out"),
             lines("Loading a.txt......done",
                   "Loading b.txt......b.txt is cut short",
                   "1 file left out")),
        ]
        for what, diff, want in cases:
            with self.subTest(what):
                self.assertEqual(apply_stdout_diff(BASELINE, diff, "base"),
                                 want)

    def test_a_diff_that_does_not_apply_says_where(self):
        cases = [
            ("a line not in the baseline",
             lines("@@", "-Loading c.txt......done"),
             "line 2: 'Loading c.txt......done' is not a line of base"),
            ("a context line that differs",
             lines("@@", " Loading a.txt......done", " Loading c.txt"),
             "line 3: the hunk matches base from its line 1, but then the"
             " diff has 'Loading c.txt' where the baseline has"
             " 'Loading b.txt......done' (its line 2)"),
            ("a hunk that matches twice", lines("@@", "", "+x"),
             "line 2: the hunk matches base at its lines 3, 5"),
            ("hunks out of order",
             lines("@@", "-  ALL DONE", "@@", "-Loading a.txt......done"),
             "line 4: 'Loading a.txt......done' is not a line of base after"
             " its line 4"),
            ("only added lines", lines("@@", "+x"),
             "line 1: the hunk has no context or removed line"),
            ("a context line after the rest is dropped",
             lines("@@", "-Loading a.txt......done", "-...", "   ALL DONE"),
             "line 3: -... drops the rest of the baseline"),
            ("a hunk after the rest is dropped",
             lines("@@", "-Loading a.txt......done", "-...", "@@",
                   "-  ALL DONE"),
             "line 3: -... drops the rest of the baseline"),
            ("a line before the first hunk", lines("-  ALL DONE"),
             "line 1: a hunk starts with @@"),
            ("a line of no hunk's kind", lines("@@", "\\ No newline"),
             "line 2: a hunk's line starts with"),
        ]
        for what, diff, message in cases:
            with self.subTest(what):
                with self.assertRaises(DiffError) as raised:
                    apply_stdout_diff(BASELINE, diff, "base")
                self.assertIn(message, str(raised.exception))


class BaselineChoiceTest(unittest.TestCase):

    def test_the_baseline_of_the_mode_and_language(self):
        self.assertEqual(run_fixture.run_mode(b"7\n", []), "0")
        self.assertEqual(run_fixture.run_mode(b"", ["--mode", "3"]), "3")
        self.assertEqual(run_fixture.run_language([], {}), "zh")
        self.assertEqual(
            run_fixture.run_language([], {"MSREVERSE_LANG": "EN"}), "en")
        self.assertEqual(run_fixture.run_language(
            ["--lang=zh"], {"MSREVERSE_LANG": "en"}), "zh")
        with tempfile.TemporaryDirectory() as expected:
            with open(os.path.join(expected, "stdout.diff"), "wb") as f:
                f.write(lines("@@", "-Choose a mode", "+Pick a mode"))
            english = run_fixture.expected_stdout(expected, "0", "en")
            self.assertTrue(english.startswith(b"Pick a mode\n0. "))
            with self.assertRaisesRegex(DiffError, "'Choose a mode' is not a"
                                        " line of stdout.mode0"):
                run_fixture.expected_stdout(expected, "0", "zh")
            with self.assertRaisesRegex(DiffError, "no baseline transcript"
                                        " stdout.mode3.en"):
                run_fixture.expected_stdout(expected, "3", "en")
            open(os.path.join(expected, "stdout"), "wb").close()
            with self.assertRaisesRegex(DiffError, "both stdout and"):
                run_fixture.expected_stdout(expected, "0", "zh")


if __name__ == "__main__":
    unittest.main()
