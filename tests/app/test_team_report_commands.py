"""The batch commands roster, scout and trade, run on the demo league as a user runs them.

The program is named by the environment variable QUORVA.
"""
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

QUORVA = os.environ["QUORVA"]

TEAM_SIZE = 294
PLAYER_SIZE = 51
ROSTER_SIZE = 161
SAME_POSITION = "Players in Assigned Slots Must Play Same Position"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def as_nobody():
    os.setgid(65534)
    os.setuid(65534)


def run(*args, ordinary_user=False):
    """Runs quorva; ordinary_user runs it as "nobody" when the tests run as root (root may write
    a read-only file)."""
    drop = as_nobody if ordinary_user and os.geteuid() == 0 else None
    done = subprocess.run([QUORVA, *args], capture_output=True, timeout=60, preexec_fn=drop)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


class League:
    """The demo league in a fresh directory, with the few fields the tests look at."""

    def __init__(self, directory):
        code, out, err = run("demo", directory)
        assert code == 0, err
        self.lge = os.path.join(directory, "DEMO.LGE")
        self.pyr = os.path.join(directory, "DEMO.PYR")
        self.rst = os.path.join(directory, "DEMO.RST")
        code, out, err = run("teams", self.lge)
        assert code == 0, err
        self.positions = [int(line.split(b"\t")[1]) for line in out.splitlines()]

    def files(self):
        return tuple(read(p) for p in (self.lge, self.pyr, self.rst))

    def team(self, i):
        start = self.positions[i - 1] - 1
        return read(self.lge)[start:start + TEAM_SIZE]

    def slot(self, i, s):
        return struct.unpack_from("<h", self.team(i), 153 + 2 * s)[0]

    def jersey(self, i, s):
        return self.team(i)[248 + s]

    def code(self, i, s):
        """The position code of the player in slot s of team i, or None for an empty slot."""
        value = self.slot(i, s)
        if value <= 99:
            return None
        players = read(self.pyr)
        return struct.unpack_from("<h", players, (value - 100) * PLAYER_SIZE + 23)[0]

    def find_slot(self, i, slots, want):
        for s in slots:
            if want(self.code(i, s)):
                return s
        raise unittest.SkipTest("the demo league has no such slot")


class CommandTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorva-cmd-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        self.league = League(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)


class RosterCommandTest(CommandTest):
    def test_prints_the_report_bytes_and_writes_the_same_bytes_with_o(self):
        code, out, err = run("roster", self.league.lge, "1")
        self.assertEqual(code, 0, err)
        self.assertTrue(out.endswith(b"\r\n"))
        lines = out[:-2].split(b"\r\n")
        self.assertEqual(len(lines), 51)
        self.assertTrue(lines[0].startswith(b"Team Roster For : Harborview\0"))
        self.assertTrue(lines[0].endswith(b" " * 31 + b"QUOrva-PRO v1.0"))
        self.assertEqual(lines[4], b"-" * 99)
        for line in lines[5:50]:
            self.assertTrue(len(line) == 102 or line == b"<<Invalid Or Empty Roster Slot >>", line)
        self.assertEqual(lines[50], b"\f")

        target = self.path("CH.RST")
        write(target, b"an older, longer file " * 100)
        code, printed, err = run("roster", self.league.lge, "1", "-o", target)
        self.assertEqual(code, 0, err)
        self.assertEqual(printed, b"Roster Printed to File : " + target.encode() + b"\n")
        self.assertEqual(read(target), out)

    def test_reports_open_the_league_read_only_and_a_trade_needs_it_writable(self):
        os.chmod(self.dir, 0o755)
        before = self.league.files()
        for path in (self.league.lge, self.league.pyr, self.league.rst):
            os.chmod(path, 0o444)
        for args in (("roster", self.league.lge, "30"), ("scout", self.league.lge, "30", "K")):
            with self.subTest(args=args):
                code, out, err = run(*args, ordinary_user=True)
                self.assertEqual(code, 0, err)
        code, out, err = run("trade", self.league.lge, "1", "1", "2", "1", ordinary_user=True)
        self.assertEqual(code, 1, err)
        self.assertIn("DEMO.LGE", err)
        self.assertEqual(self.league.files(), before)


class ScoutCommandTest(CommandTest):
    def test_prints_seventeen_lines_for_the_position(self):
        code, out, err = run("scout", self.league.lge, "2", "C")
        self.assertEqual(code, 0, err)
        lines = out[:-2].split(b"\r\n")
        self.assertEqual(len(lines), 17)
        self.assertEqual(lines[2], b"Scouting Report For : Redmesa" + b"\0" * 10)
        self.assertEqual(lines[3], b"Position            : C ")
        for k in (7, 8, 9, 13):
            self.assertEqual(len(lines[k]), 45, lines[k])
        self.assertEqual(lines[16], b"\f")

        target = self.path("RE.SCT")
        code, printed, err = run("scout", self.league.lge, "2", "C", "-o", target)
        self.assertEqual(code, 0, err)
        self.assertEqual(printed, b"Report Printed to File : " + target.encode() + b"\n")
        self.assertEqual(read(target), out)


class WrongArgumentsTest(CommandTest):
    def test_wrong_arguments_give_a_usage_line_and_exit_2(self):
        lge = self.league.lge
        cases = [
            ("roster", lge),
            ("roster", lge, "0"),
            ("roster", lge, "31"),
            ("roster", lge, "one"),
            ("scout", lge, "1", "XX"),
            ("scout", lge, "1", "qb"),
            ("scout", lge, "1"),
            ("trade", lge, "1", "1", "2"),
            ("trade", lge, "1", "0", "2", "1"),
            ("trade", lge, "1", "46", "2", "1"),
            ("trade", lge, "1", "1", "31", "1"),
        ]
        before = self.league.files()
        for args in cases:
            with self.subTest(args=args):
                code, out, err = run(*args)
                self.assertEqual(code, 2, err)
                self.assertIn("usage", err)
                self.assertEqual(out, b"")
        self.assertEqual(self.league.files(), before)

    def test_file_errors_give_a_message_and_exit_1_and_write_nothing(self):
        target = self.path("OUT.RST")
        os.remove(self.league.pyr)
        cases = [
            (("roster", self.path("NONE.LGE"), "1", "-o", target), "NONE.LGE"),
            (("roster", self.league.lge, "1", "-o", target), "DEMO.PYR"),
            (("scout", self.league.lge, "1", "QB", "-o", target), "DEMO.PYR"),
            (("trade", self.league.lge, "1", "1", "2", "1"), "DEMO.PYR"),
            (("roster", self.league.lge.replace("DEMO.LGE", ""), "1"), ""),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                code, out, err = run(*args)
                self.assertEqual(code, 1, err)
                self.assertIn(named, err)
                self.assertFalse(os.path.exists(target))
        self.assertEqual(sorted(os.listdir(self.dir)), ["DEMO.LGE", "DEMO.RST"])

    def test_a_team_record_cut_short_by_the_end_of_the_file_is_refused(self):
        lge = read(self.league.lge)
        write(self.league.lge, lge[:self.league.positions[29] + 100])
        before = self.league.files()
        for args in (("roster", "30"), ("scout", "30", "QB"), ("trade", "1", "1", "30", "1")):
            with self.subTest(args=args):
                code, out, err = run(args[0], self.league.lge, *args[1:])
                self.assertEqual(code, 1, err)
                self.assertIn("runs past the end", err)
        self.assertEqual(self.league.files(), before)

    def test_a_report_into_a_missing_directory_fails_cleanly(self):
        code, out, err = run("roster", self.league.lge, "1", "-o", self.path("no/such/dir/X.RST"))
        self.assertEqual(code, 1, err)
        self.assertIn("X.RST", err)


class TradeCommandTest(CommandTest):
    def test_refuses_the_position_rule_in_both_directions_and_changes_nothing(self):
        qb = self.league.code(1, 1)
        other = self.league.find_slot(2, range(1, 35), lambda c: c is not None and c != qb)
        free = self.league.find_slot(2, range(35, 46), lambda c: c is not None and c != qb)
        before = self.league.files()
        for args in (("1", "1", "2", str(other)), ("2", str(other), "1", "1"),
                     ("1", "1", "2", str(free)), ("2", str(free), "1", "1")):
            with self.subTest(args=args):
                code, out, err = run("trade", self.league.lge, *args)
                self.assertEqual(code, 1, err)
                self.assertIn(SAME_POSITION, err)
        self.assertEqual(self.league.files(), before)

    def test_refuses_an_empty_slot(self):
        for team in range(1, 31):
            empty = [s for s in range(35, 46) if self.league.code(team, s) is None]
            if empty:
                break
        else:
            self.skipTest("no empty slot in the demo league")
        full = self.league.find_slot(team, range(35, 46), lambda c: c is not None)
        before = self.league.files()
        code, out, err = run("trade", self.league.lge, str(team), str(empty[0]), str(team), str(full))
        self.assertEqual(code, 1, err)
        self.assertIn("Slot %d of team %d" % (empty[0], team), err)
        self.assertEqual(self.league.files(), before)

    def expect_traded(self, before, a, b):
        """The files hold before's bytes with the two slots (and their jerseys) exchanged."""
        lge, pyr, rst = (bytearray(x) for x in before)
        def offsets(team, s):
            base = self.league.positions[team - 1] - 1
            return (base + 153 + 2 * s, base + 248 + s, (team - 1) * ROSTER_SIZE + 8 + 2 * s,
                    (team - 1) * ROSTER_SIZE + 103 + s)
        wa, ja, ra, rja = offsets(*a)
        wb, jb, rb, rjb = offsets(*b)
        for data, x, y, width in ((lge, wa, wb, 2), (lge, ja, jb, 1), (rst, ra, rb, 2), (rst, rja, rjb, 1)):
            old_x, old_y = bytes(data[x:x + width]), bytes(data[y:y + width])
            data[x:x + width], data[y:y + width] = old_y, old_x
        after = self.league.files()
        self.assertEqual(after[0], bytes(lge))
        self.assertEqual(after[1], bytes(pyr), "player records are never written")
        self.assertEqual(after[2], bytes(rst))

    def test_trades_two_quarterbacks_and_their_jerseys(self):
        before = self.league.files()
        self.assertEqual(self.league.code(1, 1), self.league.code(2, 1))
        code, out, err = run("trade", self.league.lge, "1", "1", "2", "1")
        self.assertEqual(code, 0, err)
        self.assertEqual(out, b"Trade is Complete\n")
        self.expect_traded(before, (1, 1), (2, 1))

    def test_trades_free_slots_regardless_of_position(self):
        s3 = self.league.find_slot(3, range(35, 46), lambda c: c is not None)
        code3 = self.league.code(3, s3)
        s4 = self.league.find_slot(4, range(35, 46), lambda c: c is not None and c != code3)
        before = self.league.files()
        code, out, err = run("trade", self.league.lge, "3", str(s3), "4", str(s4))
        self.assertEqual(code, 0, err)
        self.expect_traded(before, (3, s3), (4, s4))

    def test_the_same_team_on_both_sides_exchanges_two_slots(self):
        before = self.league.files()
        code, out, err = run("trade", self.league.lge, "5", "9", "5", "10")  # two receivers
        self.assertEqual(code, 0, err)
        self.expect_traded(before, (5, 9), (5, 10))

    def test_a_read_only_roster_file_stops_the_trade_before_anything_is_written(self):
        os.chmod(self.dir, 0o755)
        if os.geteuid() == 0:  # the league the user "nobody" may write, the roster file not
            for path in (self.league.lge, self.league.pyr):
                os.chown(path, 65534, 65534)
        os.chmod(self.league.rst, 0o444)
        before = self.league.files()
        code, out, err = run("trade", self.league.lge, "1", "1", "2", "1", ordinary_user=True)
        self.assertEqual(code, 1, err)
        self.assertIn("DEMO.RST", err)
        self.assertEqual(self.league.files(), before)

    def test_creates_a_missing_roster_file_in_step_with_the_team_records(self):
        os.remove(self.league.rst)
        code, out, err = run("trade", self.league.lge, "2", "1", "4", "1")
        self.assertEqual(code, 0, err)
        rst = read(self.league.rst)
        self.assertEqual(len(rst), 4 * ROSTER_SIZE)
        for team in range(1, 5):
            record = rst[(team - 1) * ROSTER_SIZE:team * ROSTER_SIZE]
            t = self.league.team(team)
            self.assertEqual(record[10:100], t[155:245], "slots of team %d" % team)
            self.assertEqual(record[104:149], t[249:294], "jerseys of team %d" % team)


if __name__ == "__main__":
    unittest.main()
