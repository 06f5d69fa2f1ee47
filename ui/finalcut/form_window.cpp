#include "ui/finalcut/form_window.h"

#include <algorithm>

#include "ui/finalcut/screen_text.h"

namespace quorva::ui::view {

namespace {

using finalcut::FPoint;
using finalcut::FSize;

bool takesFocus(Kind k) {
  switch (k) {
    case Kind::Label:
    case Kind::DataLabel:
    case Kind::Frame:
    case Kind::Gauge:
      return false;
    default:
      return true;
  }
}

}  // namespace

FormWindow::FormWindow(Form& form, EventSink& sink, finalcut::FWidget* parent)
    : FDialog{parent}, form_(&form), sink_(sink), place_(form.place) {
  setBorder(false);
  setTopPadding(0);  // children are placed in the window's own cells
  setShadow(false);
  setResizeable(false);
  setMinimizable(false);
  setTitlebarButtonVisibility(false);
  setGeometry(FPoint{place_.left + 1, place_.top + 1},
              FSize{static_cast<std::size_t>(place_.width), static_cast<std::size_t>(place_.height)}, false);

  // Frames first, so that they lie under the controls inside them; then the controls that take
  // no focus; then the others in tab order, which FINAL CUT's Tab follows.
  std::vector<Control*> order;
  for (auto& c : form.controls()) order.push_back(&c);
  auto rank = [](const Control* c) { return c->kind == Kind::Frame ? 0 : takesFocus(c->kind) ? 2 : 1; };
  std::stable_sort(order.begin(), order.end(), [&](const Control* a, const Control* b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return rank(a) == 2 && a->tabOrder < b->tabOrder;
  });
  for (Control* c : order) views_.push_back(makeControlView(*c, *this, cellOf(*c)));
}

FormWindow::~FormWindow() {
  // FINAL CUT's dialog part outlives these widgets, and deleting its window menu it hands the
  // keyboard to the active window's focus widget: let that be none of the widgets going now.
  setWindowFocusWidget(nullptr);
  if (getActiveWindow() == this) unsetActiveWindow();
  views_.clear();
}

void FormWindow::detach() {
  form_ = nullptr;
  focused_ = nullptr;
}

FPoint FormWindow::cellOf(const Control& c) const {
  int top = 1 + c.place.top;  // inside the border
  int left = 1 + c.place.left;
  if (!c.frame.empty() && form_ != nullptr) {
    for (const auto& f : form_->controls()) {
      if (f.kind == Kind::Frame && f.name == c.frame) {
        top += f.place.top + 1;
        left += f.place.left + 1;
        break;
      }
    }
  }
  return FPoint{left + 1, top + 1};  // FINAL CUT counts from 1
}

ControlView* FormWindow::viewOf(const Control& c) {
  for (auto& v : views_)
    if (&v->control() == &c) return v.get();
  return nullptr;
}

Control* FormWindow::controlOf(const finalcut::FWidget* w) {
  if (form_ == nullptr || w == nullptr) return nullptr;
  for (auto& v : views_)
    if (v->owns(w)) return &v->control();
  return nullptr;
}

bool FormWindow::sync() {
  if (form_ == nullptr) return false;
  bool changed = false;
  const std::wstring title = screenText(form_->title).toWString();
  const bool titleChanged = title != title_;
  if (titleChanged) {
    title_ = title;
    changed = true;
  }
  for (auto& v : views_) changed |= v->apply();
  // A hidden widget leaves its cells behind, and the title lies in the border: both need the
  // whole window drawn again.
  if ((redrawNeeded_ || titleChanged) && isShown()) redraw();
  redrawNeeded_ = false;
  return changed;
}

void FormWindow::readBack() {
  if (form_ == nullptr) return;
  for (auto& v : views_) v->readBack();
}

void FormWindow::scanFocus() {
  if (form_ == nullptr) return;
  // A LostFocus or GotFocus handler may move the focus again; follow it a few times at most.
  for (int round = 0; round < 4; ++round) {
    Control* now = controlOf(getWindowFocusWidget());
    if (now == focused_) return;
    Control* old = std::exchange(focused_, now);
    if (old != nullptr) sink_.dispatch(*this, [old](Form& f) { f.onLostFocus(*old); });
    if (form_ == nullptr) return;
    if (controlOf(getWindowFocusWidget()) != now) continue;  // moved away again
    if (now != nullptr) sink_.dispatch(*this, [now](Form& f) { f.onGotFocus(*now); });
    if (form_ == nullptr) return;
  }
}

bool FormWindow::applyFocusRequest() {
  if (form_ == nullptr) return false;
  Control* c = form_->takeFocusRequest();
  if (c == nullptr) return false;
  ControlView* v = viewOf(*c);
  finalcut::FWidget* w = v != nullptr ? v->focusWidget() : nullptr;
  if (w == nullptr || !w->isEnabled() || !c->visible) return true;
  if (finalcut::FWidget* old = getWindowFocusWidget(); old != nullptr && old != w) {
    w->setFocus();
    old->redraw();
  } else {
    w->setFocus();
  }
  w->redraw();
  return true;
}

void FormWindow::focusFirstControl() {
  for (auto& v : views_) {
    finalcut::FWidget* w = v->focusWidget();
    if (w != nullptr && v->control().visible && v->control().enabled && v->control().tabOrder >= 0) {
      w->setFocus();
      return;
    }
  }
}

void FormWindow::focusAfter(const Control& c) {
  if (form_ == nullptr) return;
  bool passed = false;
  for (auto& other : form_->controls()) {
    if (&other == &c) {
      passed = true;
      continue;
    }
    if (!passed || !other.visible || !other.enabled) continue;
    ControlView* v = viewOf(other);
    if (v != nullptr && v->focusWidget() != nullptr) {
      v->focusWidget()->setFocus();
      redraw();
      return;
    }
  }
}

void FormWindow::clearOtherOptions(const Control& c) {
  if (form_ == nullptr) return;
  for (auto& other : form_->controls())
    if (&other != &c && other.kind == Kind::OptionButton && other.frame == c.frame) other.value = 0;
}

void FormWindow::raise(const std::function<void(Form&)>& event) {
  if (form_ != nullptr) sink_.dispatch(*this, event);
}

void FormWindow::bringToFront() {
  raiseWindow();
  activate();
}

void FormWindow::activate() {
  activateDialog();
  if (!everShown_) {
    everShown_ = true;
    focusFirstControl();
  }
}

void FormWindow::draw() {
  setColor();
  clearArea();
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  if (w < 2 || h < 2) return;
  for (int y = 2; y < h; ++y) print() << FPoint{1, y} << L'\u2551' << FPoint{w, y} << L'\u2551';
  print() << FPoint{1, h} << L'\u255A' << finalcut::FString{static_cast<std::size_t>(w - 2), L'\u2550'} << L'\u255D';
  drawTitleRow();
}

// FINAL CUT's dialog draws its title bar over the top row whenever it becomes active or inactive
// (and the terminal then gets that row twice); a form's top row never changes with that, so only
// the focus part of FINAL CUT's handling is kept.
void FormWindow::onWindowActive(finalcut::FEvent*) {
  if (getFocusWidget() != nullptr) return;
  finalcut::FWidget* focus = getWindowFocusWidget();
  if (focus != nullptr && focus->isShown()) {
    focus->setFocus();
    focus->redraw();
  } else {
    focusFirstChild();
  }
}

void FormWindow::onWindowInactive(finalcut::FEvent*) {
  if (hasFocus()) unsetFocus();
}

void FormWindow::drawTitleRow() {
  const int w = static_cast<int>(getWidth());
  if (w < 2) return;
  setColor();
  print() << FPoint{1, 1} << L'\u2554' << finalcut::FString{static_cast<std::size_t>(w - 2), L'\u2550'} << L'\u2557';
  if (!title_.empty()) {
    const std::wstring t = title_.substr(0, static_cast<std::size_t>(w - 2));
    const int left = 1 + (w - static_cast<int>(t.size())) / 2;
    print() << FPoint{left, 1} << finalcut::FString{t};
  }
}

// A form keeps its cells whatever the terminal's size: the 80 x 25 screen at the top left.
void FormWindow::adjustSize() {
  setGeometry(FPoint{place_.left + 1, place_.top + 1},
              FSize{static_cast<std::size_t>(place_.width), static_cast<std::size_t>(place_.height)}, false);
  FDialog::adjustSize();
}

void FormWindow::onShow(finalcut::FShowEvent* ev) {
  FDialog::onShow(ev);
  // Shown again after a hide: FINAL CUT shows the window but not its children, which are still
  // marked shown; draw them.  (The first show drew everything already.)
  if (everShown_) {
    redraw();
  } else {
    for (auto& v : views_) v->windowShown();
  }
  bringToFront();  // before a modal window's loop starts
}

// Escape or the window's close command never hides or destroys a form behind its logic's back;
// the form hears Escape as a KeyPress of its focused control.
void FormWindow::onClose(finalcut::FCloseEvent* ev) { ev->ignore(); }

void FormWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  if (finalcut::isEscapeKey(ev->key())) {
    ev->accept();
    return;
  }
  FDialog::onKeyPress(ev);
}

}  // namespace quorva::ui::view
