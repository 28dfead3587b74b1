#!/usr/bin/env python3
"""Times the tool and the reference pass on generated mod folders.

Usage: measure.py TOOL REFERENCE REPEATS MODE LABEL=FOLDER...

For each mod folder: runs the tool in MODE (typed on standard input) and the
reference pass over the files that the mode reads (in mode 2 the two
conversation files and dialogs.csv), each REPEATS times, one after the
other, and
reports the best wall time, the peak resident memory, the input rate, and
the two ratios of the goals: tool time / reference time (goal: at most 2)
and tool peak memory / input size (goal: at most 3).
"""
import os
import shutil
import subprocess
import sys
import time

INPUTS = ["troops.txt", "conversation.txt", "scripts.txt", "triggers.txt",
          "mission_templates.txt", "menus.txt", "strings.txt", "variables.txt"]
# What the readable mode reads besides (a file that the folder lacks is
# skipped).
NAMES_INPUTS = ["quick_strings.txt", "item_kinds1.txt", "factions.txt",
                "quests.txt", "party_templates.txt", "parties.txt",
                "scenes.txt", "particle_systems.txt", "scene_props.txt",
                "sounds.txt", "skills.txt", "meshes.txt", "presentations.txt",
                "tableau_materials.txt", "music.txt", "info_pages.txt",
                "postfx.txt", "simple_triggers.txt", "map_icons.txt",
                "actions.txt", "skins.txt", "variable_uses.txt"]
# What the merge mode reads instead.
MERGE_INPUTS = ["conversation_old.txt", "conversation_new.txt", "dialogs.csv"]


def mode_inputs(mode):
    if mode == 2:
        return MERGE_INPUTS
    return INPUTS + (NAMES_INPUTS if mode == 3 else [])


def measure(command, folder, stdin, repeats):
    best = None
    peak = 0
    status = 0
    out = b""
    for _ in range(repeats):
        for output in ("reversed", "reference_out"):
            shutil.rmtree(os.path.join(folder, output), ignore_errors=True)
        start = time.perf_counter()
        process = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
        process.stdin.write(stdin)
        process.stdin.close()
        out = process.stdout.read()
        _, wait_status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        status = os.waitstatus_to_exitcode(wait_status)
        best = seconds if best is None else min(best, seconds)
        peak = max(peak, usage.ru_maxrss * 1024)  # ru_maxrss is in KiB
    return best, peak, status, out


def main():
    tool, reference, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
    mode = int(sys.argv[4])
    rows = []
    for argument in sys.argv[5:]:
        label, folder = argument.split("=", 1)
        inputs = [name for name in mode_inputs(mode)
                  if os.path.exists(os.path.join(folder, name))]
        size = sum(os.path.getsize(os.path.join(folder, name))
                   for name in inputs)
        # The runs alternate, so that a machine whose speed drifts (a busy
        # neighbour, a clock that changes) slows both sides alike.
        tool_s = ref_s = None
        tool_rss = ref_rss = 0
        for _ in range(repeats):
            seconds, rss, status, out = measure(
                [tool], folder, b"%d\n" % mode, 1)
            if status != 0 or b"ALL DONE" not in out:
                print("warning: the tool did not complete on %s (status %d):"
                      % (folder, status))
                print(out.decode("utf-8", "replace")[-600:])
            tool_s = seconds if tool_s is None else min(tool_s, seconds)
            tool_rss = max(tool_rss, rss)
            seconds, rss, ref_status, _ = measure(
                [reference] + inputs, folder, b"", 1)
            if ref_status != 0:
                sys.exit("the reference pass failed on %s" % folder)
            ref_s = seconds if ref_s is None else min(ref_s, seconds)
            ref_rss = max(ref_rss, rss)
        rows.append((label, size, tool_s, tool_rss, ref_s,
                     ref_rss))
    mb = 1e6
    print("mode %d" % mode)
    print("%-10s %9s %8s %8s %10s %8s %10s %10s %10s" % (
        "folder", "input MB", "tool s", "MB/s", "tool RSS", "ref s",
        "ref RSS", "time x", "RSS/input"))
    for name, size, tool_s, tool_rss, ref_s, ref_rss in rows:
        print("%-10s %9.1f %8.3f %8.1f %8.1fMB %8.3f %8.1fMB %10.2f %10.2f" % (
            name, size / mb, tool_s, size / mb / tool_s, tool_rss / mb, ref_s,
            ref_rss / mb, tool_s / ref_s, tool_rss / size))
    print("goals: time x (tool / reference wall time) at most 2; "
          "RSS/input (tool peak RSS / input size) at most 3")


if __name__ == "__main__":
    main()
