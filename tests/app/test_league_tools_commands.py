"""The league-wide batch commands "rank" and "global-edit", run as a user runs them on the demo league.

The files are read here by their layout (team records found by the "T00:" marker, 51-byte player
records), independently of the program, so that the commands' results can be checked.
"""
import os
import shutil
import stat
import struct
import subprocess
import tempfile
import unittest

QUORVA = os.environ["QUORVA"]

POSITIONS = {0: "QB", 527: "HB", 271: "FB", 784: "TE", 1040: "WR", 1297: "C", 1553: "G", 1809: "T",
             2322: "DT", 2066: "DE", 2570: "LB", 3091: "S", 2835: "CB", 3341: "K", 3598: "P"}
# Display order SP, AC, AG, ST, HA, EN, IN, DI: the place of each rating inside a block.
BLOCK_PLACE = [6, 0, 1, 7, 4, 3, 5, 2]
ACTUAL, POTENTIAL = 14, 6


def run(*args):
    return subprocess.run([QUORVA, *args], capture_output=True, timeout=60)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def field_text(raw):
    return raw.split(b"\0", 1)[0]


class Demo:
    """The demo league in a fresh directory, read back by its layout."""

    def __init__(self, directory):
        self.lge = os.path.join(directory, "DEMO.LGE")
        self.pyr = os.path.join(directory, "DEMO.PYR")
        self.rst = os.path.join(directory, "DEMO.RST")
        result = run("demo", directory)
        assert result.returncode == 0, result.stderr

    def teams(self):
        """[(name, [player record numbers of the occupied slots, slot order])] in league order."""
        data = read(self.lge)
        teams = []
        at = data.find(b"T00:")
        while at >= 0:
            record = data[at - 5:at - 5 + 294]
            slots = struct.unpack_from("<45h", record, 155)
            teams.append((field_text(record[38:55]), [v - 99 for v in slots if v > 99]))
            at = data.find(b"T00:", at + 1)
        return teams

    def player(self, n, data=None):
        data = read(self.pyr) if data is None else data
        return data[(n - 1) * 51:n * 51]

    @staticmethod
    def position(record):
        return POSITIONS.get(struct.unpack_from("<h", record, 23)[0])

    @staticmethod
    def ratings(record, block):
        return [record[block + p] for p in BLOCK_PLACE]

    def files(self):
        return read(self.lge), read(self.pyr), read(self.rst)


class CommandTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorva-cli-")
        self.demo = Demo(self.dir)

    def tearDown(self):
        for name in os.listdir(self.dir):
            os.chmod(os.path.join(self.dir, name), stat.S_IRUSR | stat.S_IWUSR)
        shutil.rmtree(self.dir)

    def assertUsageError(self, *args):
        before = self.demo.files()
        result = run(*args)
        self.assertEqual(result.returncode, 2, (args, result.stderr))
        self.assertIn(b"usage", result.stderr)
        self.assertEqual(self.demo.files(), before)


class RankCommand(CommandTest):
    def rank(self, *args):
        result = run("rank", self.demo.lge, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.split(b"\r\n")
        self.assertEqual(lines[-2:], [b"", b""])  # the closing empty line, then the end
        return lines

    def test_prints_the_player_ranking_report_by_default(self):
        lines = self.rank()
        self.assertEqual(lines[:9], [b"League Scouting Report - QUOrva-PRO v1.0", b"-" * 40, b" ",
                                     b"Ranking Scope : Player Rankings", b"Position      : QB",
                                     b"Rank Type     : SP", b"Rating Type   : Actual", b"\xcd" * 80, b" "])
        ranked = lines[9:-2]
        values = [int(line[39:]) for line in ranked]
        quarterbacks = [self.demo.player(n) for _, players in self.demo.teams() for n in players]
        expected = [Demo.ratings(p, ACTUAL)[0] for p in quarterbacks if Demo.position(p) == "QB"]
        self.assertEqual(sorted(values, reverse=True), values)
        self.assertEqual(sorted(values), sorted(expected))
        self.assertEqual([line[:4] for line in ranked[:2]], [b"1   ", b"2   "])

    def test_team_total_counts_every_occupied_slot(self):
        lines = self.rank("--teams", "--type", "TEAM TOT", "--position", "K")
        self.assertEqual(lines[3], b"Ranking Scope : Team Rankings")
        ranked = lines[9:-2]
        self.assertEqual(len(ranked), 30)
        expected = {}
        for name, players in self.demo.teams():
            total = sum(sum(Demo.ratings(self.demo.player(n), ACTUAL)) for n in players)
            expected[name[:16]] = b"%s %d Players = %d AVG (%d)" % (name[:16].ljust(16), total, len(players),
                                                                     total // len(players))
        self.assertEqual(sorted(ranked), sorted(expected.values()))

    def test_combined_with_all_ratings_ticked_ranks_as_total(self):
        combined = self.rank("--type", "COMBINED", "--combine", "AC,AG,DI,EN,HA,IN,SP,ST", "--potential",
                             "--position", "Off Line")
        total = self.rank("--type", "TOTAL", "--potential", "--position", "Off Line")
        self.assertEqual(combined[5], b"Rank Type     : COMBINED")
        self.assertEqual(combined[9:], total[9:])
        self.assertGreater(len(total), 11)
        nothing = self.rank("--type", "COMBINED")
        self.assertEqual({line[39:] for line in nothing[9:-2]}, {b" 0"})

    def test_writes_the_same_bytes_to_a_file_and_leaves_the_league_alone(self):
        for path in (self.demo.lge, self.demo.pyr):
            os.chmod(path, stat.S_IRUSR)  # the league is opened read-only
        before = self.demo.files()
        printed = run("rank", self.demo.lge, "--teams").stdout
        target = os.path.join(self.dir, "SCOUT.TXT")
        result = run("rank", self.demo.lge, "--teams", "-o", target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"Report Printed to File : " + target.encode() + b"\n")
        self.assertEqual(read(target), printed)
        self.assertEqual(self.demo.files(), before)

    def test_wrong_arguments_give_a_usage_line_and_exit_2(self):
        for args in (["--position", "qb"], ["--position", "Receivers"], ["--type", "Total"],
                     ["--combine", "AC"], ["--type", "COMBINED", "--combine", "AC,XX"], ["--bogus"]):
            with self.subTest(args=args):
                self.assertUsageError("rank", self.demo.lge, *args)
        self.assertUsageError("rank")

    def test_file_errors_give_a_message_and_exit_1(self):
        result = run("rank", os.path.join(self.dir, "NONE.LGE"))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"NONE.LGE", result.stderr)
        os.remove(self.demo.pyr)
        result = run("rank", self.demo.lge)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"DEMO.PYR", result.stderr)
        self.assertEqual(result.stdout, b"")


class GlobalEditCommand(CommandTest):
    def expected_change(self, record, block, adjustments, upper, lower):
        record = bytearray(record)
        for t, adjustment in enumerate(adjustments):
            s = record[block + BLOCK_PLACE[t]] + adjustment
            record[block + BLOCK_PLACE[t]] = upper if s > upper else (lower if s < lower else s)
        return bytes(record)

    def test_changes_the_chosen_block_of_matching_players_on_the_chosen_teams_only(self):
        lge, pyr, rst = self.demo.files()
        result = run("global-edit", self.demo.lge, "--positions", "QB,K", "--adjust", "SP=+10,AC=-5,DI=+100",
                     "--teams", "1,3", "--max", "80", "--min", "30.5")
        self.assertEqual(result.returncode, 0, result.stderr)
        expected = bytearray(pyr)
        matching = 0
        for i, (_, players) in enumerate(self.demo.teams(), start=1):
            for n in players:
                record = self.demo.player(n, pyr)
                if i in (1, 3) and Demo.position(record) in ("QB", "K"):
                    matching += 1
                    expected[(n - 1) * 51:n * 51] = self.expected_change(
                        record, ACTUAL, [10, -5, 0, 0, 0, 0, 0, 100], 80, 30)  # 30.5 rounds to 30
        self.assertGreater(matching, 2)
        self.assertEqual(result.stdout, b"Total Updated %d\n" % matching)
        self.assertEqual(read(self.demo.pyr), bytes(expected))
        self.assertEqual((read(self.demo.lge), read(self.demo.rst)), (lge, rst))

    def test_potential_touches_only_bytes_6_to_13(self):
        pyr = read(self.demo.pyr)
        result = run("global-edit", self.demo.lge, "--positions", "WR", "--adjust", "ST=-100", "--potential")
        self.assertEqual(result.returncode, 0, result.stderr)
        after = read(self.demo.pyr)
        self.assertEqual(len(after), len(pyr))
        changed = {k % 51 for k in range(len(pyr)) if pyr[k] != after[k]}
        self.assertEqual(changed, {13})  # potential ST

    def test_dry_run_lists_each_player_who_would_change_and_writes_nothing(self):
        before = self.demo.files()
        result = run("global-edit", self.demo.lge, "--positions", "QB", "--adjust", "SP=+10", "--max", "60",
                     "--dry-run")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.demo.files(), before)
        lines = result.stdout.decode().splitlines()
        quarterbacks = [(name, self.demo.player(n)) for name, players in self.demo.teams() for n in players
                        if Demo.position(self.demo.player(n)) == "QB"]
        self.assertEqual(lines[-1], "Total Updated %d" % len(quarterbacks))
        listed = lines[:-1]
        self.assertEqual(len(listed), len(quarterbacks))  # every quarterback here moves (SP + 10 or > 60)
        name, record = quarterbacks[0]
        sp = Demo.ratings(record, ACTUAL)[0]
        self.assertTrue(listed[0].startswith(name.decode().ljust(16) + " "), listed[0])
        self.assertIn(": SP %d->%d AC " % (sp, min(sp + 10, 60)), listed[0])

    def test_selected_teams_with_none_given_changes_nothing(self):
        before = self.demo.files()
        result = run("global-edit", self.demo.lge, "--positions", "QB", "--teams", "")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"Total Updated 0\n")
        self.assertEqual(self.demo.files(), before)

    def test_wrong_arguments_give_a_usage_line_and_exit_2(self):
        for args in (["--positions", "qb"], ["--positions", "QB", "--adjust", "SP=101"],
                     ["--positions", "QB", "--adjust", "SP=10,SP=5"], ["--positions", "QB", "--adjust", "XX=1"],
                     ["--positions", "QB", "--adjust", "SP"], ["--positions", "QB", "--max", "256"],
                     ["--positions", "QB", "--min", "-1"], ["--positions", "QB", "--teams", "31"],
                     ["--positions", "QB", "--teams", "0,1"], []):
            with self.subTest(args=args):
                self.assertUsageError("global-edit", self.demo.lge, *args)

    def test_file_errors_give_a_message_and_exit_1(self):
        lge = bytearray(read(self.demo.lge))
        first = lge.find(b"T00:") - 5
        struct.pack_into("<h", lge, first + 155, 99 + 9999)  # slot 1 names a record past the end
        with open(self.demo.lge, "wb") as f:
            f.write(lge)
        before = self.demo.files()
        result = run("global-edit", self.demo.lge, "--positions", "QB")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"names player record 9999", result.stderr)
        self.assertIn(b"Nothing was changed.", result.stderr)
        self.assertEqual(self.demo.files(), before)
        os.remove(self.demo.pyr)
        result = run("global-edit", self.demo.lge, "--positions", "QB")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"DEMO.PYR", result.stderr)


if __name__ == "__main__":
    unittest.main()
