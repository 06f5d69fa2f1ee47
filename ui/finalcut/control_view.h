#pragma once
// The view of one control: the FINAL CUT widgets that show it at its cells, and the copying of
// its properties into them.  apply() copies only what changed since the last call; the user's
// changes (typed text, a chosen item, a tick) are written back into the control before its form
// hears of them, so the form's logic always sees what the screen shows.
#include <final/final.h>

#include <functional>
#include <memory>
#include <set>

#include "ui/form.h"

namespace quorva::ui::view {

// What a control's view needs from its window.
class ControlSite {
 public:
  virtual ~ControlSite() = default;
  virtual finalcut::FWidget& widgetParent() = 0;
  // The form's accelerators taken so far (each control takes one when it is created).
  virtual std::set<wchar_t>& accelerators() = 0;
  // Runs a form event for this control (the window checks that the form is still loaded).
  virtual void raise(const std::function<void(Form&)>& event) = 0;
  // Moves the focus to the first control after `c` that takes the focus (a label's accelerator).
  virtual void focusAfter(const Control& c) = 0;
  // The option buttons that share c's frame.
  virtual void clearOtherOptions(const Control& c) = 0;
  // The whole window must be drawn again (a widget was hidden and left its cells behind).
  virtual void requestRedraw() = 0;
};

class ControlView {
 public:
  ControlView(Control& control, ControlSite& site) : c_(control), site_(site) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() { return c_; }
  // Copies what changed into the widgets; returns whether the screen changed.
  virtual bool apply() = 0;
  // Reads what the user changed without an event of its own (a combo box's typed text).
  virtual void readBack() {}
  // The widget that takes the focus, or nullptr.
  virtual finalcut::FWidget* focusWidget() { return nullptr; }
  // Whether w is this control's widget or lies inside it.
  bool owns(const finalcut::FWidget* w) const;

 protected:
  // Visible, enabled and colours, common to every kind.
  bool applyCommon();
  void addWidget(finalcut::FWidget& w) { widgets_.push_back(&w); }
  Control& c_;
  ControlSite& site_;
  Control shown_;      // the properties as the widgets show them
  bool first_ = true;  // nothing applied yet
  bool applying_ = false;  // FINAL CUT signals raised by our own changes are not the user's

 private:
  std::vector<finalcut::FWidget*> widgets_;
};

// The view of a control of any kind, its widgets placed at `cell` (1-based inside the window).
std::unique_ptr<ControlView> makeControlView(Control& control, ControlSite& site, finalcut::FPoint cell);

}  // namespace quorva::ui::view
