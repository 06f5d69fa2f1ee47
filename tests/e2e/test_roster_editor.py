"""The roster editor in a real terminal (tmux, 80 x 25): opened from the picker, a player edited
and saved, and the bytes in the league's files checked afterwards."""
import struct
import unittest

from quorva_e2e import Editor, screen_colour

RED = screen_colour(4)
BLUE = screen_colour(1)


def field_text(raw):
    return raw.split(b"\0", 1)[0].decode("cp437")


class League:
    """The records of a league's files, read the way the editor reads them."""

    def __init__(self, editor):
        with open(editor.path("DEMO.LGE"), "rb") as f:
            self.lge = f.read()
        with open(editor.path("DEMO.PYR"), "rb") as f:
            self.pyr = f.read()

    def team(self, i):  # from 1, in file order
        at = -1
        for _ in range(i):
            at = self.lge.index(b"T00:", at + 1)
        return at - 5

    def slot_player(self, team, s):
        v = struct.unpack_from("<h", self.lge, self.team(team) + 153 + 2 * s)[0]
        return v - 99 if v > 99 else None

    def player(self, n):
        return self.pyr[(n - 1) * 51:n * 51]


class RosterEditor(unittest.TestCase):
    def open_first_team(self, e):
        names = e.team_names()
        e.wait_for("Current League File : " + e.path("DEMO.LGE"))
        e.keys("M-e")
        e.wait_for("Select Team")
        e.wait_for(names[0])
        e.keys("Enter")
        e.wait_for("Save Player")
        e.wait_gone("Select Team")
        return names[0]

    def test_a_rating_and_the_last_name_are_saved_in_place(self):
        with Editor(args=["DEMO.LGE"]) as e:
            before = League(e)
            n = before.slot_player(1, 2)
            self.assertIsNotNone(n)
            old = before.player(n)
            first = field_text(old[25:38])

            team = self.open_first_team(e)
            self.assertIn(team, e.screen()[0])  # the title
            e.keys("Down")  # slot 2
            e.wait_for(field_text(old[38:51]) + " ")
            e.keys("Tab")  # the last name box
            e.wait_cell(field_text(old[38:51]) + " ", lambda c: c[2] == RED)
            e.keys(*["BSpace"] * 16)
            e.type("Abcdefghijklmn")  # 14 letters: 13 are stored, without a NUL
            e.keys("Tab", "Tab", "Tab", "Tab", "Tab")  # first name, position, number, years, actual SP
            e.keys(*["BSpace"] * 5)
            e.type("250")
            e.keys("M-s")  # leaving the box brings 250 down to 100; the save rebuilds the list
            e.wait_for((first + " Abcdefghijklm")[:19] + "(")
            e.wait_for(r"SP │ ?100 ?│", regex=True)  # all three digits show in the four-cell box
            e.keys("M-x")
            e.wait_main_window()
            e.wait_gone("Save Player")

            after = League(e)
            self.assertEqual(after.lge, before.lge)  # the team record went back as it was read
            expected = bytearray(old)
            expected[20] = 100  # actual SP
            expected[38:51] = b"Abcdefghijklm"
            base = (n - 1) * 51
            self.assertEqual(after.pyr, before.pyr[:base] + bytes(expected) + before.pyr[base + 51:])

    def test_tall_buttons_wrap_their_captions(self):
        with Editor(args=["DEMO.LGE"]) as e:
            self.open_first_team(e)
            rows = e.screen()
            scout = next(r for r, line in enumerate(rows) if "Scout" in line and "Print" not in line)
            col = rows[scout].index("Scout")
            self.assertEqual(rows[scout + 1][col:col + 5], "Team ")
            self.assertIn("Print", rows[scout + 1])

    def test_exit_returns_to_the_main_menu_without_saving(self):
        with Editor(args=["DEMO.LGE"]) as e:
            before = League(e)
            self.open_first_team(e)
            e.keys("Tab")
            e.type("zz")
            e.keys("M-x")
            e.wait_main_window()
            e.wait_gone("Save Player")
            after = League(e)
            self.assertEqual(after.lge, before.lge)
            self.assertEqual(after.pyr, before.pyr)


if __name__ == "__main__":
    unittest.main()
