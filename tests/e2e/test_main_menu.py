"""The main window, league loading and the team picker in a real terminal (tmux, 80 x 25)."""
import os
import signal
import subprocess
import unittest

from quorva_e2e import Editor, binary, screen_colour

DISABLED_FG = screen_colour(8)  # dark grey captions: the theme's disabled buttons
BLUE = screen_colour(1)
TOOLS = ["Edit Team", "League Scouting Reports", "Trades", "Global Edits"]


def disabled(cell):
    return cell[1] == DISABLED_FG


def enabled(cell):
    return cell[1] != DISABLED_FG


class MainWindow(unittest.TestCase):
    def test_starts_with_the_main_window_and_only_load_and_exit_enabled(self):
        with Editor() as e:
            e.wait_main_window()
            screen = e.screen()
            self.assertEqual(len(screen), 25)
            self.assertTrue(screen[0].startswith("\u2554"), screen[0])
            self.assertIn(" QUORVA - PRO v1.0", screen[0])
            # The frame at row 1, column 2 inside the window; its title is empty at start.
            self.assertEqual(screen[2][3:5], "\u250c\u2500")
            self.assertEqual(screen[2][76], "\u2510")
            self.assertEqual(screen[12][3], "\u2514")
            for caption in ["Load League File", "eXit to DOS"]:
                e.wait_cell(caption, enabled)
            for caption in TOOLS:
                e.wait_cell(caption, disabled)
            # Buttons fill their cells: the frame's interior starts on row 3, so the first row of
            # buttons takes rows 3 to 5 with its caption on the middle one.
            self.assertEqual(e.find("Load League File")[0], 4)
            self.assertEqual(e.find("eXit to DOS")[0], 10)
            self.assertEqual(e.cell(3, 4)[2], e.cell(5, 28)[2])  # the button's corners ...
            self.assertNotEqual(e.cell(3, 29)[2], e.cell(3, 28)[2])  # ... and no cell beyond
            e.keys("M-x")
            self.assertEqual(e.wait_ended(), 0)

    def test_loads_a_league_through_the_file_dialog(self):
        with Editor() as e:
            e.wait_main_window()
            e.keys("M-l")
            e.wait_for("Choose League File")
            e.type("DEMO.LGE")
            e.wait_for("DEMO.LGE")
            e.keys("Enter")
            e.wait_for("Current League File : " + e.path("DEMO.LGE"))
            e.wait_gone("Choose League File")
            for caption in TOOLS:
                e.wait_cell(caption, enabled)

    def test_an_invalid_name_is_refused_and_the_dialog_asks_again(self):
        with Editor() as e:
            e.wait_main_window()
            e.keys("M-l")
            e.wait_for("Choose League File")
            e.type("DEMO.TXT")
            e.wait_for("DEMO.TXT")
            e.keys("Enter")
            e.wait_for("Invalid League File")
            e.keys("Enter")
            e.wait_gone("Invalid League File")
            e.wait_for("Choose League File")
            self.assertIn("DEMO.TXT", e.text())  # asked again with the refused name
            e.keys("Escape")
            e.wait_for("Current League File : NO LEAGUE LOADED")
            for caption in TOOLS:
                e.wait_cell(caption, disabled)

    def test_cancelling_while_a_league_is_loaded_unloads_it(self):
        with Editor(args=["DEMO.LGE"]) as e:
            e.wait_for("Current League File : " + e.path("DEMO.LGE"))
            e.wait_cell("Trades", enabled)
            e.keys("M-l")
            e.wait_for("Choose League File")
            e.keys("Escape")
            e.wait_for("Current League File : NO LEAGUE LOADED")
            for caption in TOOLS:
                e.wait_cell(caption, disabled)

    def test_a_missing_player_file_is_reported_and_no_league_is_loaded(self):
        editor = Editor(args=["DEMO.LGE"])
        os.remove(editor.path("DEMO.PYR"))
        with editor as e:
            e.wait_for("Cannot open")
            self.assertIn("DEMO.PYR", e.text())
            e.keys("Enter")
            e.wait_for("Current League File : NO LEAGUE LOADED")
            e.wait_cell("Edit Team", disabled)

    def test_a_plain_letter_never_fires_an_accelerator(self):
        with Editor(args=["DEMO.LGE"]) as e:
            e.wait_cell("Trades", enabled)
            e.type("xlet")  # the accelerators of "e&Xit", "&Load", "&Edit", "&Trades" without Alt
            e.t.wait_stable()
            self.assertNotIn("Choose League File", e.text())
            self.assertNotIn("Select Team", e.text())
            self.assertTrue(e.program_pids())
            e.keys("M-x")
            self.assertEqual(e.wait_ended(), 0)


class TeamPicker(unittest.TestCase):
    def test_edit_team_lists_the_teams_and_cancel_returns(self):
        with Editor(args=["DEMO.LGE"]) as e:
            names = e.team_names()
            e.wait_cell("Edit Team", enabled)
            e.keys("M-e")
            e.wait_for("Select Team")
            e.wait_for(names[0])
            for name in names[:11]:  # the list shows 11 rows
                self.assertIn(name, e.text())
            self.assertEqual(e.find("Select Team")[0], 1)  # the window's top row
            e.keys("Tab")
            e.wait_cell("Cancel", lambda c: c[2] == BLUE)  # focused
            e.keys("Enter")
            e.wait_gone("Select Team")
            e.wait_main_window()
            e.keys("M-e")  # shown again: all of it, with the teams
            e.wait_for("Select Team")
            e.wait_for(names[10])
            self.assertIn("Cancel", e.text())

    def test_ok_on_a_team_goes_on_to_the_roster_editor(self):
        with Editor(args=["DEMO.LGE"]) as e:
            names = e.team_names()
            e.wait_cell("Edit Team", enabled)
            e.keys("M-e")
            e.wait_for(names[0])
            e.keys("Down")
            e.keys("Enter")  # Enter on a team acts as a double click: OK
            e.wait_gone("Select Team")
            e.wait_for("Save Player")
            self.assertIn(names[1], e.screen()[0])  # the roster editor's title: the second team
            self.assertNotIn("eXit to DOS", e.text())  # the main menu is hidden


class TextOnScreen(unittest.TestCase):
    def test_team_names_show_in_code_page_437_whatever_the_locale(self):
        editor = Editor(args=["DEMO.LGE"], env={"LANG": "C", "LC_ALL": "POSIX"})
        # Team 1's name becomes "K", o-umlaut (0x94), "ln", a control byte 0x01, NUL.
        out = subprocess.run([binary(), "teams", editor.path("DEMO.LGE")], check=True, capture_output=True,
                             text=True).stdout
        position = int(out.splitlines()[0].split("\t")[1])  # byte position from 1
        with open(editor.path("DEMO.LGE"), "r+b") as f:
            f.seek(position - 1 + 38)
            f.write(b"K\x94ln\x01\x00")
        with editor as e:
            e.wait_for("Current League File")
            self.assertTrue(e.screen()[0].startswith("\u2554\u2550"))  # line drawing, not ASCII
            e.keys("M-e")
            e.wait_for("K\u00f6ln\u263a")  # the control byte shows as its glyph


class Ending(unittest.TestCase):
    def test_exit_ends_the_program_and_restores_the_terminal(self):
        with Editor(args=["DEMO.LGE"]) as e:
            e.wait_cell("Trades", enabled)
            e.keys("M-x")
            self.assertEqual(e.wait_ended(), 0)
            state = e.t.state()
            self.assertEqual(state["alternate_on"], "0")
            self.assertEqual(state["cursor_flag"], "1")
            self.assertEqual(state["mouse_any_flag"], "0")
            self.assertIn("QUORVA-STARTED", e.text())  # the shell's screen is back
            self.assertEqual(e.program_pids(), [])

    def test_signals_end_the_program_cleanly(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name), Editor(args=["DEMO.LGE"]) as e:
                e.wait_cell("Trades", enabled)
                pids = e.program_pids()
                self.assertEqual(len(pids), 1, pids)
                os.kill(int(pids[0].split()[0]), sig)
                self.assertEqual(e.wait_ended(), 128 + sig)
                state = e.t.state()
                self.assertEqual(state["alternate_on"], "0")
                self.assertEqual(state["cursor_flag"], "1")
                self.assertEqual(e.program_pids(), [])

    def test_a_small_terminal_asks_to_be_enlarged_and_the_program_goes_on(self):
        with Editor(args=["DEMO.LGE"], width=70, height=20) as e:
            e.wait_for("please enlarge the terminal")
            self.assertIn("70 x 20", e.text())
            e.t.resize(100, 30)
            e.wait_for("Current League File : " + e.path("DEMO.LGE"))
            self.assertTrue(e.screen()[0].startswith("\u2554\u2550"))  # at the top left
            self.assertEqual(e.screen()[24][0], "\u255a")
            e.t.resize(80, 24)
            e.wait_for("please enlarge the terminal")
            e.t.resize(80, 25)
            e.wait_gone("please enlarge the terminal")
            e.wait_main_window()
            e.keys("M-x")
            self.assertEqual(e.wait_ended(), 0)


if __name__ == "__main__":
    unittest.main()
