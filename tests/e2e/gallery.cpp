// A form with one control of every kind, for the end-to-end tests of the terminal view: each
// event the form hears is written into its Log label ("Click Command1(0)", "Change Text1 ab"),
// so a test sees on the screen what reached the logic.
#include <memory>
#include <string>

#include "ui/finalcut/terminal_host.h"
#include "ui/form.h"

namespace {

using quorva::ui::Control;
using quorva::ui::Form;
using quorva::ui::Kind;
using quorva::ui::Place;

// An index of -1 marks a control that stands alone; controls sharing a name, such as Command1,
// count from 0. A tabOrder of -1 goes to the labels, the frame and the gauge. A place reads row,
// column, height, width, so a full screen is {0, 0, 25, 80}.
Control make(const char* name, int index, Kind kind, Place place, int tabOrder, const char* caption = "",
             const char* frame = "") {
  Control c;
  c.name = name;
  c.index = index;
  c.kind = kind;
  c.place = place;
  c.tabOrder = tabOrder;
  c.caption = caption;
  c.frame = frame;
  return c;
}

// Gives "Text1" for an index of -1 and "Command1(0)" for an index of 0.
std::string nameOf(const Control& c) { return c.index < 0 ? c.name : c.name + "(" + std::to_string(c.index) + ")"; }

class Modal final : public Form {
 public:
  explicit Modal(quorva::ui::Host& host) : Form("Modal", "Modal Form", {6, 20, 8, 40}), host_(host) {
    add(make("Close", -1, Kind::Button, {3, 12, 3, 14}, 0, "&Close"));
  }
  // Close is the one control, so the argument needs no test. Hiding rather than unloading lets the
  // gallery show the same modal_ again.
  void onClick(Control&) override { host_.hide(*this); }

 private:
  quorva::ui::Host& host_;
};

class Gallery;

// A second full-screen form: the gallery hides itself and shows a fresh one; its "&Back" unloads
// it from its own handler and shows the gallery again (the roster editor's way in and out).
class Second final : public Form {
 public:
  Second(quorva::ui::Host& host, Form& back) : Form("Second", "Second Screen", {0, 0, 25, 80}), host_(host), back_(back) {
    add(make("Entry", -1, Kind::TextBox, {6, 30, 3, 16}, 0));  // has the focus when Back is pressed
    add(make("Back", -1, Kind::Button, {10, 30, 3, 16}, 1, "&Back"));
    add(make("Note", -1, Kind::DataLabel, {5, 30, 1, 30}, -1, "on the second screen"));
  }
  void onClick(Control& c) override {
    if (!c.is("Back")) return;
    // The gallery's second_ owns this object, so host_ and back_ can still be read once the form
    // is unloaded.
    host_.unload(*this);
    host_.show(back_);
  }

 private:
  quorva::ui::Host& host_;
  Form& back_;
};

// The handlers tell controls apart by name, index or kind and leave their result in Log, which
// holds one text at a time. A handler that logs twice therefore leaves only the second text.
class Gallery final : public Form {
 public:
  explicit Gallery(quorva::ui::Host& host) : Form("Gallery", " Gallery", {0, 0, 25, 80}), host_(host), modal_(host) {
    add(make("Label1", -1, Kind::Label, {0, 1, 1, 8}, -1, "&Name"));
    add(make("Text1", -1, Kind::TextBox, {0, 9, 3, 20}, 0));
    // Each reference that add returns is used up before the next add, so nothing here relies on it
    // lasting longer.
    auto& t2 = add(make("Text2", -1, Kind::TextBox, {3, 9, 1, 6}, 1));
    t2.maxLength = 3;
    auto& list = add(make("List1", -1, Kind::ListBox, {4, 1, 6, 20}, 2));
    list.items = {"Alpha", "Beta", "Gamma", "Delta"};
    auto& combo = add(make("Combo1", -1, Kind::ComboBox, {10, 1, 1, 12}, 3));
    combo.items = {"QB", "HB", "WR"};
    add(make("Check1", -1, Kind::CheckBox, {12, 1, 1, 14}, 4, "C&heck"));
    add(make("Frame1", -1, Kind::Frame, {13, 0, 4, 30}, -1, "Colour"));
    // These places count from the frame's corner: row 0 of the form is already taken by Label1 and
    // Text1.
    add(make("Option1", 0, Kind::OptionButton, {0, 1, 1, 12}, 5, "&Red", "Frame1"));
    add(make("Option1", 1, Kind::OptionButton, {1, 1, 1, 12}, 6, "Bl&ue", "Frame1"));
    auto& bar = add(make("HScroll1", -1, Kind::HScrollBar, {17, 1, 1, 30}, 7));
    bar.max = 63;
    bar.largeChange = 8;
    auto& gauge = add(make("Gage", -1, Kind::Gauge, {18, 1, 3, 30}, -1));
    // Has to match the maximum of HScroll1, whose value onChange copies into this gauge unscaled.
    gauge.max = 63;
    auto& tags = add(make("Tag1", -1, Kind::TagList, {0, 34, 8, 20}, 8));
    tags.items = {"Team A", "Team B", "Team C"};
    // One flag for each item, in the same order; a click logs them as digits, and this start would
    // read 010.
    tags.tagged = {false, true, false};
    auto& view = add(make("View1", -1, Kind::TextView, {8, 34, 6, 40}, 9));
    // Twelve lines in a view six rows high, so that there is something to scroll.
    for (int k = 1; k <= 12; ++k) view.items.push_back("Line " + std::to_string(k));
    add(make("Command1", 0, Kind::Button, {15, 34, 3, 12}, 10, "&1 Modal"));
    add(make("Command1", 1, Kind::Button, {15, 47, 3, 12}, 11, "&Toggle"));
    add(make("Command1", 2, Kind::Button, {15, 60, 3, 12}, 12, "e&Xit"));
    add(make("Command1", 3, Kind::Button, {17, 34, 3, 12}, 13, "&Save"));
    add(make("Command1", 4, Kind::Button, {17, 47, 3, 12}, 14, "&Ask"));
    add(make("Command1", 5, Kind::Button, {17, 60, 3, 12}, 15, "&Go"));
    add(make("Log", -1, Kind::DataLabel, {21, 1, 1, 76}, -1, "ready"));
    add(make("Focus", -1, Kind::DataLabel, {20, 34, 1, 44}, -1, ""));
  }

  void onClick(Control& c) override {
    // Each Command1 button has a branch that returns, so the detail code at the end sees only the
    // other kinds of control.
    if (c.is("Command1", 0)) {
      // Written before showModal, which returns when the modal form has closed, so this text
      // stands in Log while the modal is up.
      log("Click " + nameOf(c));
      host_.showModal(modal_);
      log("Modal closed");
      return;
    }
    if (c.is("Command1", 1)) {  // hides or shows the check box, recolours Text1, focuses List1
      Control& check = control("Check1");
      check.visible = !check.visible;
      control("Text1").backColor = check.visible ? -1 : 4;
      setFocus(control("List1"));
      log("Toggle visible=" + std::to_string(check.visible));
      return;
    }
    if (c.is("Command1", 2)) {
      host_.quit();
      return;
    }
    if (c.is("Command1", 3)) {
      quorva::ui::FileRequest request;
      request.fileName = "NEW.RST";
      request.pattern = "*.RST";
      request.title = "Save Report";
      auto choice = host_.fileSave(request);
      log(choice ? "File " + choice->directory + " " + choice->fileName : "File cancelled");
      return;
    }
    if (c.is("Command1", 5)) {
      // Replacing the pointer destroys the previous Second here, not inside its own Back handler.
      second_ = std::make_unique<Second>(host_, *this);  // the last one was unloaded by its Back
      host_.hide(*this);
      host_.show(*second_);
      log("Went " + std::to_string(++trips));
      return;
    }
    if (c.is("Command1", 4)) {
      log(host_.ask("Proceed?", quorva::ui::Title::of("Question")) ? "Answer yes" : "Answer no");
      return;
    }
    std::string detail;
    if (c.kind == Kind::ListBox || c.kind == Kind::ComboBox) detail = " index=" + std::to_string(c.listIndex);
    if (c.kind == Kind::ComboBox) detail += " text=" + c.text;
    if (c.kind == Kind::CheckBox || c.kind == Kind::OptionButton) detail = " value=" + std::to_string(c.value);
    // 1 - index names the other of the two buttons, 0 for 1 and 1 for 0, so this holds for a pair
    // only. It shows whether choosing one cleared the other.
    if (c.kind == Kind::OptionButton) detail += " others=" + std::to_string(control("Option1", 1 - c.index).value);
    if (c.kind == Kind::TagList) {
      detail = " index=" + std::to_string(c.listIndex) + " tags=";
      for (bool t : c.tagged) detail += t ? "1" : "0";
    }
    log("Click " + nameOf(c) + detail);
  }
  void onDblClick(Control& c) override { log("DblClick " + nameOf(c) + " index=" + std::to_string(c.listIndex)); }
  void onChange(Control& c) override {
    if (c.kind == Kind::HScrollBar) {
      control("Gage").value = c.value;
      log("Change " + nameOf(c) + " " + std::to_string(c.value));
      return;
    }
    log("Change " + nameOf(c) + " " + c.text);
  }
  // Text2 takes digits only; a refused key rings the bell and never reaches an accelerator.
  bool onKeyPress(Control& c, char32_t key) override {
    // Codes below 0x20 are let through, so control codes such as 8, backspace, are not refused;
    // "7" passes and "a" does not.
    if (c.is("Text2") && key >= 0x20 && (key < U'0' || key > U'9')) {
      host_.bell();
      log("Refused key in Text2");
      return false;
    }
    return true;
  }
  // The Focus label reads "LostFocus <old> GotFocus <new>" after each move.
  void onLostFocus(Control& c) override { control("Focus").caption = "LostFocus " + nameOf(c); }
  void onGotFocus(Control& c) override {
    auto& f = control("Focus").caption;
    // Joins only a caption that holds a lone LostFocus: "LostFocus Text1" becomes "LostFocus Text1
    // GotFocus Text2". With the empty starting caption, or one already joined, the text starts
    // afresh.
    f = (f.rfind("LostFocus", 0) == 0 && f.find("GotFocus") == std::string::npos ? f + " " : "") + "GotFocus " + nameOf(c);
  }

 private:
  void log(const std::string& text) { control("Log").caption = text; }
  quorva::ui::Host& host_;
  Modal modal_;
  std::unique_ptr<Second> second_;
  int trips = 0;
};

}  // namespace

int main() {
  quorva::ui::view::TerminalHost host;
  int rc = 0;
  {
    // The inner block ends the gallery's life before the host's. unloadAll runs while the gallery
    // and its member forms still exist, so the host is not left holding forms that are gone.
    Gallery gallery(host);
    host.show(gallery);
    rc = host.run();
    host.unloadAll();
  }
  return rc;
}
