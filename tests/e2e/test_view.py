"""The terminal view of the forms, on a form with one control of every kind (gallery.cpp): what
the user does reaches the form's logic, and what the logic sets reaches the screen."""
import os
import time
import unittest

from quorva_e2e import screen_colour
from tmuxdrive import TmuxDriver

TIMEOUT = 20.0


def gallery():
    return os.path.abspath(os.environ["QUORVA_GALLERY"])


class Controls(unittest.TestCase):
    def setUp(self):
        self.t = TmuxDriver([gallery()]).start()
        self.addCleanup(self.t.close)
        self.wait("ready")
        self.wait("GotFocus Text1")

    def wait(self, text, **kw):
        kw.setdefault("timeout", TIMEOUT)
        return self.t.wait_for(text, **kw)

    def click(self, row, col, double=False):
        """A left click on a cell (0-based), as tmux passes a mouse to the program."""
        for _ in range(2 if double else 1):
            self.t.type("\x1b[<0;%d;%dM" % (col + 1, row + 1))
            self.t.type("\x1b[<0;%d;%dm" % (col + 1, row + 1))
            time.sleep(0.05)

    def where(self, text):
        for row, line in enumerate(self.t.screen()):
            if text in line:
                return row, line.index(text)
        self.fail("%r not on the screen:\n%s" % (text, self.t.text()))

    def test_typing_reaches_the_logic_and_a_refused_key_fires_nothing(self):
        self.t.type("ab")
        self.wait("Change Text1 ab")
        self.t.keys("Tab")
        self.wait("LostFocus Text1 GotFocus Text2")
        self.t.type("x")  # not a digit: refused, and never the accelerator of "e&Xit"
        self.wait("Refused key in Text2")
        self.t.type("1234")
        self.wait("Change Text2 123")  # at most three characters
        self.t.keys("M-n")  # the label's accelerator focuses the control after it
        self.wait("LostFocus Text2 GotFocus Text1")
        self.assertEqual(self.t.state()["pane_dead"], "0")

    def test_lists_report_clicks_double_clicks_and_enter(self):
        row, col = self.where("Gamma")
        self.click(row, col)
        self.wait("Click List1 index=2")
        self.wait("LostFocus Text1 GotFocus List1")  # a mouse click moves the focus too
        self.t.keys("Down")
        self.wait("Click List1 index=3")
        self.t.keys("Enter")
        self.wait("DblClick List1 index=3")
        row, col = self.where("Beta")
        self.click(row, col, double=True)
        self.wait("DblClick List1 index=1")

    def test_combo_check_option_and_accelerators(self):
        self.t.keys("M-h")
        self.wait("Click Check1 value=1")
        self.t.keys("Space")
        self.wait("Click Check1 value=0")
        self.t.keys("M-u")
        self.wait("Click Option1(1) value=1 others=0")
        self.t.keys("M-r")
        self.wait("Click Option1(0) value=1 others=0")
        self.assertIn("(\u2022) Red", self.t.text())
        self.assertIn("( ) Blue", self.t.text())
        row, col = self.where("Check")
        self.click(11, 4)  # the combo box's field
        self.wait("GotFocus Combo1")
        self.t.keys("Down")  # FINAL CUT's box starts on its first item
        self.wait("Click Combo1 index=1 text=HB")
        self.t.keys("Up")
        self.wait("Click Combo1 index=0 text=QB")

    def test_scroll_bar_gauge_and_tag_list(self):
        row, col = self.where("\u25c4")
        self.click(row, col + 5)  # on the track: the bar takes the focus and pages
        self.wait("GotFocus HScroll1")
        self.t.keys("Home")
        self.wait("Change HScroll1 0")
        self.t.keys("Right")
        self.wait("Change HScroll1 1")
        self.t.keys("NPage")
        self.wait("Change HScroll1 9")
        self.t.keys("End")
        self.wait("Change HScroll1 63")
        self.wait("\u2588" * 28)  # the gauge full
        row, col = self.where("Team A")
        self.click(row, col)
        self.wait("GotFocus Tag1")
        self.t.keys("Space")
        self.wait("Click Tag1 index=0 tags=110")

    def test_modal_form_alt_digit_visibility_colour_and_focus_from_the_logic(self):
        self.t.type("1")  # a plain digit is text, not the accelerator of "&1 Modal"
        self.wait("Change Text1 1")
        self.t.keys("M-1")
        self.wait("Modal Form")
        self.t.keys("Escape")  # does not close a form behind its logic's back
        time.sleep(0.3)
        self.assertIn("Modal Form", self.t.text())
        self.t.keys("M-c")
        self.wait("Modal closed")
        self.t.wait_for("Modal Form", gone=True, timeout=TIMEOUT)
        self.t.keys("M-t")
        self.wait("Toggle visible=0")
        self.t.wait_for("[ ] Check", gone=True, timeout=TIMEOUT)
        self.wait("GotFocus List1")
        red = screen_colour(4)
        self.assertEqual(self.t.cells()[2][12][2], red)  # Text1's own back colour
        self.t.keys("M-t")
        self.wait("[ ] Check")
        self.t.keys("M-x")
        self.assertEqual(self.t.wait_exit(timeout=TIMEOUT), 0)


if __name__ == "__main__":
    unittest.main()
