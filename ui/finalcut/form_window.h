#pragma once
// The window of one form: a FINAL CUT dialog at the form's exact cells (no shadow, not movable),
// with a double-line border, the title centred in its top line, and one view per control.
//
// Cells: the form's interior starts one cell inside its border; a control inside a frame is
// placed relative to the frame's interior, one cell inside the frame's border.
#include <final/final.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "ui/finalcut/control_view.h"
#include "ui/form.h"

namespace quorva::ui::view {

class FormWindow;

// Where a window's events go: the host runs them (see TerminalHost::dispatch).
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void dispatch(FormWindow& window, const std::function<void(Form&)>& event) = 0;
};

class FormWindow final : public finalcut::FDialog, private ControlSite {
 public:
  FormWindow(Form& form, EventSink& sink, finalcut::FWidget* parent);
  ~FormWindow() override;

  // The form, or nullptr once it was unloaded (the window is then only waiting to be destroyed).
  Form* form() const { return form_; }
  void detach();

  // Copies the form's title and controls into the widgets; returns whether the screen changed.
  bool sync();
  // Reads what the user changed without an event (a combo box's typed text).
  void readBack();
  // Raises LostFocus and GotFocus when the focus moved inside the form since the last look.
  void scanFocus();
  // Moves the focus where the form asked (Form::setFocus); returns whether it asked.
  bool applyFocusRequest();
  // Gives the focus to the first control in tab order that can take it.
  void focusFirstControl();
  // The control whose widget is w or holds it; nullptr for none.
  Control* controlOf(const finalcut::FWidget* w);
  // Sends what changed to the terminal now (inside a long handler).
  void updateTerminalNow() { forceTerminalUpdate(); }
  // Brings the window to the front with the focus.
  void bringToFront();

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void move(const finalcut::FPoint&) override {}  // the mouse cannot drag a form

 protected:
  void draw() override;
  void adjustSize() override;
  void onShow(finalcut::FShowEvent* ev) override;
  void onClose(finalcut::FCloseEvent* ev) override;
  void onWindowActive(finalcut::FEvent* ev) override;
  void onWindowInactive(finalcut::FEvent* ev) override;

 private:
  // --- ControlSite ---
  finalcut::FWidget& widgetParent() override { return *this; }
  std::set<wchar_t>& accelerators() override { return accelerators_; }
  void raise(const std::function<void(Form&)>& event) override;
  void focusAfter(const Control& c) override;
  void clearOtherOptions(const Control& c) override;
  void requestRedraw() override { redrawNeeded_ = true; }

  void drawTitleRow();
  finalcut::FPoint cellOf(const Control& c) const;
  ControlView* viewOf(const Control& c);

  Form* form_;
  EventSink& sink_;
  Place place_;
  std::wstring title_;
  std::set<wchar_t> accelerators_;
  std::vector<std::unique_ptr<ControlView>> views_;  // in tab order (FINAL CUT's Tab follows creation)
  Control* focused_ = nullptr;
  bool everShown_ = false;
  bool redrawNeeded_ = false;
};

}  // namespace quorva::ui::view
