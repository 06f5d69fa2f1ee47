#include "ui/finalcut/terminal_host.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "ui/finalcut/caption.h"
#include "ui/finalcut/dialogs.h"
#include "ui/finalcut/size_notice.h"

namespace quorva::ui::view {

namespace {

using finalcut::FKey;

// A handler or a nested loop is running while this lives: windows of unloaded forms wait.
class Busy {
 public:
  explicit Busy(int& count) : count_(count) { ++count_; }
  ~Busy() { --count_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  int& count_;
};

// The KeyPress code of a key: printable characters as themselves, Enter 13, Backspace 8,
// Escape 27; other keys (arrows, function keys, Alt combinations) raise no KeyPress.
std::optional<char32_t> keyPressCode(FKey key) {
  if (key == FKey::Return || key == FKey::Enter) return U'\r';
  if (key == FKey::Backspace || key == FKey::Erase) return U'\b';
  if (finalcut::isEscapeKey(key)) return U'\x1b';
  const auto k = static_cast<std::uint32_t>(key);
  if (k >= 0x20 && k != 0x7F && k < 0x110000) return static_cast<char32_t>(k);
  return std::nullopt;
}

}  // namespace

TerminalHost::TerminalHost() {
  useUtf8Locale();
  app_ = std::make_unique<Application>(*this);
}

TerminalHost::~TerminalHost() { unloadAll(); }

void TerminalHost::unloadAll() {
  notice_.reset();
  shownOrder_.clear();
  unloaded_.clear();
  windows_.clear();
  main_.reset();
}

int TerminalHost::run() {
  const int rc = app_->run();
  return rc;
}

// --- windows -----------------------------------------------------------------------------------

FormWindow* TerminalHost::existingWindow(const Form& form) {
  if (main_ && main_->form() == &form) return main_.get();
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.get() : nullptr;
}

FormWindow& TerminalHost::windowFor(Form& form) {
  if (FormWindow* w = existingWindow(form)) return *w;
  if (!main_) {
    // FINAL CUT takes one window under the application; every other window lies under it.
    main_ = std::make_unique<FormWindow>(form, *this, app_.get());
    finalcut::FWidget::setMainWidget(main_.get());
    return *main_;
  }
  auto& slot = windows_[&form];
  slot = std::make_unique<FormWindow>(form, *this, main_.get());
  return *slot;
}

FormWindow* TerminalHost::windowOf(const finalcut::FWidget* w) {
  for (; w != nullptr; w = w->getParentWidget()) {
    if (main_ && w == main_.get()) return main_->form() != nullptr ? main_.get() : nullptr;
    for (auto& [form, window] : windows_)
      if (w == window.get()) return window.get();
  }
  return nullptr;
}

void TerminalHost::forget(FormWindow& w) {
  std::erase(shownOrder_, &w);
  lastFocus_ = nullptr;  // windows come and go: the next idle pass looks at the focus again
}

void TerminalHost::activateTop() {
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
    if ((*it)->isShown()) {
      (*it)->activate();
      return;
    }
  }
}

finalcut::FWidget* TerminalHost::dialogParent() { return main_.get(); }

bool TerminalHost::coveredByAnother(const FormWindow& w) const {
  auto it = std::find(shownOrder_.begin(), shownOrder_.end(), &w);
  if (it == shownOrder_.end()) return false;
  return std::any_of(std::next(it), shownOrder_.end(), [](const FormWindow* above) { return above->isShown(); });
}

void TerminalHost::show(Form& form) {
  Busy busy(busy_);
  const bool first = !main_;
  FormWindow& w = windowFor(form);
  w.sync();
  const bool covered = coveredByAnother(w);
  forget(w);
  shownOrder_.push_back(&w);
  if (w.isModal()) w.unsetModal();
  if (!w.isShown()) {
    w.show();
  } else if (covered) {
    w.bringToFront();
  } else {
    w.activate();  // already in front: raising it would send all of it to the terminal again
  }
  if (first) {
    app_->terminalReady();
    checkSize();
    w.updateTerminalNow();  // the first frame complete at once, focus included
  }
}

void TerminalHost::showModal(Form& form) {
  Busy busy(busy_);
  FormWindow& w = windowFor(form);
  if (w.isShown()) w.hide();
  w.sync();
  forget(w);
  shownOrder_.push_back(&w);
  w.setModal(true);
  w.show();  // the nested loop runs until the form is hidden
  w.unsetModal();
  if (!w.isShown()) forget(w);
  activateTop();
  syncAll();
}

void TerminalHost::hide(Form& form) {
  FormWindow* w = existingWindow(form);
  if (w == nullptr) return;
  if (w->isShown()) w->hide();  // ends its loop when it is modal
  forget(*w);
  activateTop();
}

void TerminalHost::unload(Form& form) {
  FormWindow* w = existingWindow(form);
  if (w == nullptr) return;
  if (w == main_.get()) {  // the main window stays for the whole run
    hide(form);
    return;
  }
  hide(form);
  w->detach();
  auto it = windows_.find(&form);
  unloaded_.push_back(std::move(it->second));
  windows_.erase(it);
}

// --- dialogs -----------------------------------------------------------------------------------

void TerminalHost::message(std::string_view text, const Title& title) {
  Busy busy(busy_);
  syncAll();
  if (dialogParent() == nullptr) {
    std::cerr << text << "\n";
    return;
  }
  messageBox(dialogParent(), text, title, false);
  activateTop();
}

bool TerminalHost::ask(std::string_view text, const Title& title) {
  Busy busy(busy_);
  syncAll();
  if (dialogParent() == nullptr) return false;
  const bool yes = messageBox(dialogParent(), text, title, true);
  activateTop();
  return yes;
}

std::optional<FileChoice> TerminalHost::fileOpen(const FileRequest& request) { return askFile(request, false); }

std::optional<FileChoice> TerminalHost::fileSave(const FileRequest& request) { return askFile(request, true); }

std::optional<FileChoice> TerminalHost::askFile(const FileRequest& request, bool save) {
  Busy busy(busy_);
  syncAll();
  if (dialogParent() == nullptr) return std::nullopt;
  auto choice = fileDialog(dialogParent(), request, save);
  activateTop();
  return choice;
}

void TerminalHost::refresh() {
  if (syncAll() && main_) main_->updateTerminalNow();
}

void TerminalHost::bell() { finalcut::FVTerm::getFOutput()->beep(); }

void TerminalHost::quit() { app_->quit(); }

// --- events ------------------------------------------------------------------------------------

bool TerminalHost::syncAll() {
  bool changed = false;
  if (main_) changed |= main_->sync();
  for (auto& [form, window] : windows_) changed |= window->sync();
  return changed;
}

void TerminalHost::dispatch(FormWindow& window, const std::function<void(Form&)>& event) {
  if (window.form() == nullptr) return;
  {
    Busy busy(busy_);
    if (!scanning_) {
      // The form hears where the focus went before it hears what the user did there.
      scanning_ = true;
      window.scanFocus();
      scanning_ = false;
      if (window.form() == nullptr) return;
    }
    window.readBack();
    try {
      event(*window.form());
    } catch (const std::exception& e) {
      // A failure inside a screen is reported, never allowed through the toolkit.
      message(e.what(), Title::of("System Message"));
    }
  }
  afterEvent();
}

void TerminalHost::afterEvent() {
  auto moveFocus = [this](FormWindow& w) {
    if (!w.applyFocusRequest() || scanning_) return;
    scanning_ = true;
    w.scanFocus();
    scanning_ = false;
  };
  if (main_) moveFocus(*main_);
  for (auto& [form, window] : windows_) moveFocus(*window);
  syncAll();
}

bool TerminalHost::mayReceive(finalcut::FWidget* w) const {
  // While a modal window is active only it (and the menus it opens) hears the keys.
  const finalcut::FWidget* active = finalcut::FWidget::getActiveWindow();
  if (active == nullptr || !active->getFlags().modal) return true;
  const finalcut::FWidget* window = w->isWindowWidget() ? w : finalcut::FWindow::getWindowWidget(w);
  return window == nullptr || window == active || window->getFlags().modal || window->isMenuWidget();
}

bool TerminalHost::formKeyPress(finalcut::FWidget* w, char32_t key) {
  FormWindow* window = windowOf(w);
  if (window == nullptr) return true;
  Control* c = window->controlOf(w);
  if (c == nullptr) return true;
  bool keep = true;
  dispatch(*window, [&](Form& f) { keep = f.onKeyPress(*c, key); });
  // A KeyPress that hid or unloaded the form ends the key there.
  return keep && window->form() != nullptr && window->isShown();
}

void TerminalHost::keyPressed() {
  const FKey key = finalcut::FKeyboard::getInstance().getKey();
  if (notice_ && notice_->isShown()) return;  // nothing to act on while the screen does not fit
  if (key == FKey::Ctrl_l) {
    app_->redraw();
    return;
  }
  finalcut::FWidget* w = finalcut::FApplication::getKeyboardWidget();
  if (w == nullptr || !mayReceive(w)) return;
  if (beforeKey(w, key)) return;
  if (auto code = keyPressCode(key)) {
    if (!formKeyPress(w, *code)) return;
    w = finalcut::FApplication::getKeyboardWidget();
    if (w == nullptr) return;
  }
  finalcut::FKeyEvent down{finalcut::Event::KeyDown, key};
  finalcut::FApplication::sendEvent(w, &down);
  finalcut::FKeyEvent press{finalcut::Event::KeyPress, key};
  finalcut::FApplication::sendEvent(w, &press);
  if (down.isAccepted() || press.isAccepted()) return;
  if (isAltCharacter(key)) runAltAccelerator(w, key);
}

void TerminalHost::escapePressed() {
  if (notice_ && notice_->isShown()) return;
  finalcut::FWidget* w = finalcut::FApplication::getKeyboardWidget();
  if (w == nullptr || !mayReceive(w)) return;
  if (!formKeyPress(w, U'\x1b')) return;
  w = finalcut::FApplication::getKeyboardWidget();
  if (w == nullptr) return;
  finalcut::FKeyEvent press{finalcut::Event::KeyPress, FKey::Escape};
  finalcut::FApplication::sendEvent(w, &press);
}

// Alt+letter or Alt+digit fires the accelerator of the window the user types in, FINAL CUT's own
// dialogs included.  Plain letters never come here, and neither does FINAL CUT's window switching.
// (The window of the keyboard's widget, not FINAL CUT's active window: that one still names a
// message box for a moment after the box is gone.)
void TerminalHost::runAltAccelerator(finalcut::FWidget* keyboardWidget, FKey key) {
  finalcut::FWidget* window =
      keyboardWidget->isWindowWidget() ? keyboardWidget : finalcut::FWindow::getWindowWidget(keyboardWidget);
  if (window == nullptr) window = finalcut::FWidget::getActiveWindow();
  if (window == nullptr) return;
  for (const auto& accel : window->getAcceleratorList()) {
    if (accel.key != key) continue;
    finalcut::FAccelEvent ev{finalcut::Event::Accelerator, finalcut::FWidget::getFocusWidget()};
    finalcut::FApplication::sendEvent(accel.object, &ev);
    return;
  }
}

void TerminalHost::idle() {
  if (busy_ == 0 && !unloaded_.empty()) {
    unloaded_.clear();  // no handler of theirs is running now
    lastFocus_ = nullptr;  // a new widget may take a freed one's address
  }
  // Every loop pass comes here (every few milliseconds when idle): look at the forms only when
  // the focus moved.
  finalcut::FWidget* focus = finalcut::FWidget::getFocusWidget();
  if (focus == lastFocus_ || scanning_) return;
  lastFocus_ = focus;
  scanning_ = true;
  if (main_ && main_->isShown()) main_->scanFocus();
  for (auto& [form, window] : windows_)
    if (window->isShown()) window->scanFocus();
  scanning_ = false;
}

void TerminalHost::resized() { checkSize(); }

void TerminalHost::checkSize() {
  if (!main_) return;
  if (terminalIsLargeEnough()) {
    if (notice_ && notice_->isShown()) {
      notice_->hide();
      activateTop();
      app_->redraw();
    }
    return;
  }
  if (!notice_) notice_ = std::make_unique<SizeNotice>(main_.get());
  notice_->fit();
  if (!notice_->isShown()) notice_->show();
  notice_->raiseWindow();
  notice_->redraw();
}

}  // namespace quorva::ui::view
