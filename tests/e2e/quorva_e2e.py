"""The editor in a real terminal: tmux at 80 x 25 runs the built program on a fixture league.

    with Editor(league=True) as e:           # a fresh directory with the demo league
        e.wait_main_window()
        e.keys("M-e"); e.wait_for("Select Team")

The binary comes from QUORVA_BIN (CTest passes it).  The program runs inside a shell that
prints "QUORVA-ENDED rc=N" when it ends and keeps the pane open, so a test can see the exit
status, the restored terminal and that the process is gone.
"""
import os
import shlex
import shutil
import subprocess
import tempfile
import time

from tmuxdrive import TmuxDriver, TmuxTimeout

__all__ = ["Editor", "TmuxTimeout", "binary", "screen_colour"]

ENDED = "QUORVA-ENDED"
# Generous: the sanitizer build on a loaded machine starts in well under a second, but a test
# must not fail because another build ran at the same time.
TIMEOUT = 20.0


# The text screen's colours 0 to 15 as tmux reports them (ANSI order: red and blue, cyan and
# brown swap places).
_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]


def screen_colour(c):
    return _ANSI[c & 7] + (c & 8)


def binary():
    path = os.environ.get("QUORVA_BIN")
    if not path:
        raise RuntimeError("QUORVA_BIN must name the built quorva program")
    return os.path.abspath(path)


class Editor:
    def __init__(self, args=(), league=True, width=80, height=25, env=None):
        self.dir = tempfile.mkdtemp(prefix="quorva-e2e-")
        if league:
            subprocess.run([binary(), "demo", self.dir], check=True, capture_output=True)
        self.args = list(args)
        self.width, self.height = width, height
        self.env = dict(env or {})
        self.t = None

    # -- fixture ----------------------------------------------------------------------------------
    def path(self, name):
        return os.path.join(self.dir, name)

    def team_names(self, league="DEMO.LGE"):
        out = subprocess.run([binary(), "teams", self.path(league)], check=True, capture_output=True,
                             text=True).stdout
        return [line.split("\t", 2)[2] for line in out.splitlines()]

    # -- lifecycle --------------------------------------------------------------------------------
    def __enter__(self):
        cmd = " ".join(shlex.quote(a) for a in [binary()] + self.args)
        shell = 'printf "QUORVA-STARTED\\n"; %s; echo "%s rc=$?"; exec sleep 600' % (cmd, ENDED)
        env = {"LANG": "C.UTF-8"}
        env.update(self.env)
        self.t = TmuxDriver(["sh", "-c", shell], width=self.width, height=self.height, env=env,
                            cwd=self.dir).start()
        return self

    def __exit__(self, *exc):
        if self.t:
            self.t.close()
        shutil.rmtree(self.dir, ignore_errors=True)
        return False

    # -- acting and looking -----------------------------------------------------------------------
    def keys(self, *names):
        self.t.keys(*names)

    def type(self, text):
        self.t.type(text)

    def wait_for(self, text, **kw):
        kw.setdefault("timeout", TIMEOUT)
        return self.t.wait_for(text, **kw)

    def wait_gone(self, text, **kw):
        kw.setdefault("timeout", TIMEOUT)
        return self.t.wait_for(text, gone=True, **kw)

    def screen(self):
        return self.t.screen()

    def text(self):
        return self.t.text()

    def wait_main_window(self):
        return self.wait_for("eXit to DOS")

    def cell(self, row, col):
        return self.t.cells()[row][col]

    def find(self, text):
        """(row, column) of the first place text shows, or None."""
        for row, line in enumerate(self.screen()):
            col = line.find(text)
            if col >= 0:
                return row, col
        return None

    def wait_cell(self, text, predicate, timeout=TIMEOUT):
        """Waits until the first cell of `text` satisfies predicate((char, fg, bg, attrs))."""
        end = time.monotonic() + timeout
        while True:
            where = self.find(text)
            if where and predicate(self.cell(*where)):
                return self.cell(*where)
            if time.monotonic() > end:
                raise TmuxTimeout("%r never reached the expected look; screen:\n%s" % (text, self.text()))
            time.sleep(0.03)

    def program_pids(self):
        """Processes of the pane's shell other than its final sleep: the editor while it runs."""
        out = subprocess.run(["pgrep", "-P", str(self.t.pid()), "-a"], capture_output=True,
                             text=True).stdout
        return [line for line in out.splitlines() if " sleep " not in line + " "]

    def wait_ended(self):
        """Waits for the program's end; returns its exit status."""
        txt = self.wait_for(ENDED + r" rc=(\d+)", regex=True)
        import re
        return int(re.search(ENDED + r" rc=(\d+)", txt).group(1))
