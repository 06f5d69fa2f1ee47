#pragma once
// A form as plain data: its controls with their design values (kind, place, tab order) and their
// run-time properties (caption, text, visible, enabled, colours, items, selection, value), and one
// virtual method per event.  A screen's logic derives from Form; the toolkit view in ui/finalcut/
// draws any Form from this description, copies the properties into its widgets after every event,
// and forwards the user's events here.  Nothing in this header knows the toolkit.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva::ui {

enum class Kind {
  Label,         // caption; '&' marks an accelerator
  DataLabel,     // caption shown verbatim (data text: no accelerator, no '&' parsing)
  Button,        // caption with '&' accelerator; Click
  TextBox,       // text; KeyPress, Change, GotFocus, LostFocus
  ListBox,       // items, listIndex; Click (selection changed), DblClick
  ComboBox,      // drop-down list: items, listIndex, text
  CheckBox,      // caption, value 0/1; Click
  OptionButton,  // caption, value 0/1; Click; one chosen per frame (or per form)
  Frame,         // caption; other controls may lie inside it
  HScrollBar,    // min, max, smallChange, largeChange, value; Change
  Gauge,         // min, max, value: a bar filled by (value - min) / (max - min)
  TagList,       // items, tagged; Space or a mouse click toggles the current item's tag
  TextView,      // read-only multi-line text (items are its lines), scrolls
};

// Cells: top and left from 0 inside the form's interior, or inside the frame named by Control::frame.
struct Place {
  int top = 0, left = 0, height = 1, width = 1;
};

struct Control {
  // Design.
  std::string name;    // the form name of the control, e.g. "Command1"
  int index = -1;      // its index in a control array; -1 when it is not in one
  Kind kind = Kind::Label;
  Place place;
  std::string frame;   // the enclosing frame's name; empty for the form itself
  int tabOrder = -1;   // -1 for controls that take no focus

  // Run-time properties.
  std::string caption;  // UTF-8
  std::string text;     // UTF-8, as shown and typed
  bool visible = true;
  bool enabled = true;
  int foreColor = -1;   // 0 to 15; -1 keeps the theme's colour
  int backColor = -1;
  std::vector<std::string> items;  // list, combo box, tag list, text view lines
  int listIndex = -1;              // -1 for none
  std::vector<bool> tagged;        // tag list, one per item
  int value = 0;                   // check box / option button (0 or 1), scroll bar, gauge
  int min = 0, max = 0, smallChange = 1, largeChange = 1;
  int maxLength = 0;               // text box: 0 for no limit
  bool readOnly = false;           // text box, combo box: no typing

  bool is(std::string_view n, int i = -1) const { return name == n && index == i; }
};

// Keys as the KeyPress event sees them: printable characters as themselves, and these.
inline constexpr char32_t KeyBackspace = 8;
inline constexpr char32_t KeyEnter = 13;
inline constexpr char32_t KeyEscape = 27;
inline constexpr char32_t KeyDelete = 127;

class Form {
 public:
  Form(std::string formName, std::string formTitle, Place formPlace)
      : title(std::move(formTitle)), place(formPlace), name_(std::move(formName)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Adds a control (design time: the constructor).  References stay valid for the form's life.
  Control& add(Control c) { return controls_.emplace_back(std::move(c)); }
  Control& control(std::string_view n, int i = -1);
  const Control& control(std::string_view n, int i = -1) const;
  std::deque<Control>& controls() { return controls_; }
  const std::deque<Control>& controls() const { return controls_; }

  // Events, called by the view (or by a test's scripted user).  Default: nothing happens.
  virtual void onLoad() {}
  virtual void onClick(Control&) {}
  virtual void onDblClick(Control&) {}
  virtual void onChange(Control&) {}
  // Return false to discard the key.
  virtual bool onKeyPress(Control&, char32_t /*key*/) { return true; }
  virtual void onGotFocus(Control&) {}
  virtual void onLostFocus(Control&) {}

  // Asks the view to move the focus to a control (honoured after the running event).
  void setFocus(Control& c) { focusRequest_ = &c; }
  Control* takeFocusRequest() { return std::exchange(focusRequest_, nullptr); }

  std::string title;
  Place place;  // on the screen, cells from 0

 private:
  std::string name_;
  std::deque<Control> controls_;
  Control* focusRequest_ = nullptr;
};

}  // namespace quorva::ui
