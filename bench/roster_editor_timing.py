#!/usr/bin/env python3
"""Time from the picker's OK (Enter on a team) to the complete roster editor screen, in tmux at
80 x 25 on the demo league.  The program's terminal output is recorded (tmux pipe-pane); the
screen is complete when the last byte of the editor's drawing has arrived, i.e. when the output
has been quiet for QUIET seconds.  The time includes tmux's send-keys (a process start) and the
pipe through tmux.

    QUORVA_BIN=build-rel/app/quorva bench/roster_editor_timing.py [RUNS]
"""
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from quorva_e2e import Editor  # noqa: E402

QUIET = 0.5


def one_run():
    with Editor(args=["DEMO.LGE"]) as e:
        names = e.team_names()
        e.wait_for("Current League File : " + e.path("DEMO.LGE"))
        e.keys("M-e")
        e.wait_for(names[0])
        e.t.wait_stable()
        fd, log = tempfile.mkstemp(prefix="quorva-timing-")
        os.close(fd)
        try:
            e.t.record_output(log)
            time.sleep(0.2)
            start = time.monotonic()
            e.t._run("send-keys", "-t", e.t.session, "--", "Enter")
            size, last = 0, start
            while time.monotonic() - last < QUIET:
                now_size = os.path.getsize(log)
                if now_size != size:
                    size, last = now_size, time.monotonic()
                time.sleep(0.0005)
            e.t.record_output(None)
            screen = e.text()
            assert "Save Player" in screen and names[0] in e.screen()[0], screen
            return last - start, size
        finally:
            os.remove(log)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    results = [one_run() for _ in range(runs)]
    times = sorted(t * 1000 for t, _ in results)
    print("runs %d: median %.1f ms, min %.1f ms, max %.1f ms; bytes written %d (median)" %
          (runs, statistics.median(times), times[0], times[-1], statistics.median(b for _, b in results)))


if __name__ == "__main__":
    main()
