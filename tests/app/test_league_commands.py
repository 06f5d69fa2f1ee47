"""The league-wide batch commands "teams" and "demo", run as a user runs them."""
import os
import subprocess
import sys
import tempfile
import unittest

QUORVA = os.environ["QUORVA"]


def run(*args, **kw):
    return subprocess.run([QUORVA, *args], capture_output=True, timeout=60, **kw)


def team_record(name, lead=b"\0" * 5):
    rec = bytearray(294)
    rec[0:5] = lead
    rec[5:9] = b"T00:"
    rec[38:38 + len(name)] = name
    return bytes(rec)


class TeamsCommand(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.lge = os.path.join(self.dir.name, "L.LGE")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, data):
        with open(self.lge, "wb") as f:
            f.write(data)
        open(self.lge[:-4] + ".PYR", "wb").close()

    def test_lists_index_position_and_name_in_league_order(self):
        self.write(b"HEAD" * 3 + team_record(b"Chicago") + b"\0" * 7 + team_record(b"M\x81nchen\x01"))
        r = run("teams", self.lge)
        self.assertEqual(r.returncode, 0, r.stderr)
        # Code page 437 names come out in the terminal's characters, control bytes as glyphs.
        self.assertEqual(r.stdout.decode("utf-8"), "1\t13\tChicago\n2\t314\tMünchen☺\n")
        self.assertEqual(r.stderr, b"")

    def test_markers_after_the_thirtieth_are_reported(self):
        self.write(b"x" * 10 + b"".join(team_record(b"T%d" % k) for k in range(32)))
        r = run("teams", self.lge)
        self.assertEqual(r.returncode, 0)
        self.assertEqual(len(r.stdout.splitlines()), 30)
        self.assertIn(b"2 more team marker(s) after the 30th", r.stderr)

    def test_errors_and_wrong_arguments(self):
        r = run("teams", os.path.join(self.dir.name, "NONE.LGE"))
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"NONE.LGE", r.stderr)
        self.assertIn(b"does not exist", r.stderr)
        for args in (["teams"], ["teams", "a", "b"], ["demo"], ["--bogus"]):
            r = run(*args)
            self.assertEqual(r.returncode, 2, args)
            self.assertIn(b"usage", r.stderr, args)

    def test_help_and_version(self):
        self.assertEqual(run("--help").returncode, 0)
        r = run("--version")
        self.assertEqual(r.returncode, 0)
        self.assertIn(b"1.0", r.stdout)


class DemoCommand(unittest.TestCase):
    def test_writes_a_thirty_team_league_the_same_every_time(self):
        with tempfile.TemporaryDirectory() as d:
            a, b = os.path.join(d, "a"), os.path.join(d, "b")
            self.assertEqual(run("demo", a).returncode, 0)
            self.assertEqual(run("demo", b).returncode, 0)
            for name in ("DEMO.LGE", "DEMO.PYR", "DEMO.RST"):
                with open(os.path.join(a, name), "rb") as x, open(os.path.join(b, name), "rb") as y:
                    self.assertEqual(x.read(), y.read(), name)
            r = run("teams", os.path.join(a, "DEMO.LGE"))
            self.assertEqual(len(r.stdout.splitlines()), 30)


if __name__ == "__main__":
    unittest.main()
