#!/usr/bin/env python3
"""Measures the editor on the terminal, in tmux at 80 x 25 (not part of the tests; run by hand):

  1. start to the first complete main window: first_frame_bench next to bare_window_bench (a bare
     FINAL CUT window of the same size), each started RUNS times by a loop inside the pane and
     timed there from spawn to exit (both end right after their first frame);
  2. key press to changed screen when idle: Tab between the main window's buttons, timed from
     tmux send-keys to the first bytes of the new screen that tmux reads from the program;
  3. bytes written to the terminal by one league load through the dialog (tmux pipe-pane),
     next to the bytes of the first frame.

    bench/screen_timing.py BUILD_DIR     (a build with -DQUORVA_BENCH=ON, best without sanitizers)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from tmuxdrive import TmuxDriver  # noqa: E402

RUNS = 21

LOOP = r"""
import json, os, subprocess, sys, time
progs, runs, out = json.loads(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
times = {p: [] for p in progs}
for p in progs:                      # two runs to warm the caches first
    for _ in range(2):
        subprocess.run([p])
for _ in range(runs):                # interleaved, so both see the same machine load
    for p in progs:
        t0 = time.perf_counter()
        subprocess.run([p])
        times[p].append((time.perf_counter() - t0) * 1000)
with open(out + ".part", "w") as f:
    json.dump(times, f)
os.rename(out + ".part", out)
"""


def first_frame(build):
    progs = [os.path.join(build, "bench", "first_frame_bench"), os.path.join(build, "bench", "bare_window_bench")]
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "times.json")
        script = os.path.join(d, "loop.py")
        with open(script, "w") as f:
            f.write(LOOP)
        with TmuxDriver(["python3", script, json.dumps(progs), str(RUNS), out], width=80, height=25):
            end = time.monotonic() + 600
            while not os.path.exists(out):
                if time.monotonic() > end:
                    raise RuntimeError("the timing loop did not finish")
                time.sleep(0.1)
        with open(out) as f:
            times = json.load(f)
    ours, bare = times[progs[0]], times[progs[1]]
    print("first frame, ms (median / min / max of %d runs)" % RUNS)
    print("  editor main window: %6.1f / %6.1f / %6.1f" % (statistics.median(ours), min(ours), max(ours)))
    print("  bare FINAL CUT:     %6.1f / %6.1f / %6.1f" % (statistics.median(bare), min(bare), max(bare)))
    print("  ratio of medians:   %6.3f" % (statistics.median(ours) / statistics.median(bare)))


def key_to_output(argv, ready, key, presses):
    """Milliseconds from send-keys to the first bytes the program writes back, as tmux reads
    them (pipe-pane into a file polled with stat, so the measuring costs microseconds)."""
    with tempfile.TemporaryDirectory() as d, TmuxDriver(argv) as t:
        log = os.path.join(d, "out.bin")
        open(log, "wb").close()
        t.wait_for(ready, timeout=20)
        t.wait_stable()
        t.record_output(log)
        time.sleep(0.3)
        samples = []
        for _ in range(presses):
            size = os.path.getsize(log)
            t0 = time.perf_counter()
            t._run("send-keys", "-t", t.session, key)
            while os.path.getsize(log) == size:
                if time.perf_counter() - t0 > 2:
                    raise RuntimeError("the screen did not change")
            samples.append((time.perf_counter() - t0) * 1000)
            time.sleep(0.2)  # idle again before the next key
        t.record_output(None)
    return samples


def key_latency(build, presses=30):
    quorva = os.path.join(build, "app", "quorva")
    ours = key_to_output([quorva], "eXit to DOS", "Tab", presses)
    # The same path through tmux and the pseudo terminal with the terminal driver's own echo: what
    # a key costs before any program sees it.
    echo = key_to_output(["sh", "-c", "echo READY; exec cat"], "READY", "x", presses)
    print("key press to changed screen, ms (median / min / max of %d key presses)" % presses)
    print("  editor, Tab between buttons: %6.1f / %6.1f / %6.1f"
          % (statistics.median(ours), min(ours), max(ours)))
    print("  terminal echo (no program):  %6.1f / %6.1f / %6.1f"
          % (statistics.median(echo), min(echo), max(echo)))


def league_load_bytes(build):
    quorva = os.path.join(build, "app", "quorva")
    with tempfile.TemporaryDirectory() as d:
        subprocess.run([quorva, "demo", d], check=True, capture_output=True)
        log = os.path.join(d, "out.bin")
        open(log, "wb").close()
        with TmuxDriver(["sh", "-c", "sleep 0.5; exec " + quorva], cwd=d) as t:
            t.record_output(log)
            t.wait_for("eXit to DOS", timeout=20)
            t.wait_stable()
            start = os.path.getsize(log)
            t.keys("M-l")
            t.wait_for("Choose League File")
            t.type("DEMO.LGE")
            t.wait_for("DEMO.LGE")
            t.wait_stable()
            typed = os.path.getsize(log)
            t.keys("Enter")
            t.wait_for("Current League File : ")
            t.wait_stable()
            end = os.path.getsize(log)
            t.keys("C-l")  # FINAL CUT draws the whole screen again: one full screen's worth
            t.wait_stable()
            full = os.path.getsize(log) - end
            t.record_output(None)
        size = os.path.getsize(os.path.join(d, "DEMO.LGE"))
    print("bytes written to the terminal (demo league: 30 teams, %d bytes)" % size)
    print("  start up to the first complete frame: %6d" % start)
    print("  one full screen again (Ctrl+L):       %6d" % full)
    print("  league load, Alt+L to loaded:         %6d" % (end - start))
    print("    of which Enter in the dialog on:   %6d" % (end - typed))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    first_frame(build)
    key_latency(build)
    league_load_bytes(build)


if __name__ == "__main__":
    main()
