#pragma once
// The host of the forms on the terminal.  It creates a window for each form when the form is
// first shown (the first form shown is the main window, for the whole run), runs a modal form as
// a nested event loop that returns when the form is hidden, and passes every event of the user
// to the form's logic:
//
// - before an event, the form hears of focus moves (LostFocus, then GotFocus), however the focus
//   moved (Tab, a mouse click, an accelerator, the logic);
// - a key first goes to the focused control's KeyPress, which may discard it; then to the widget;
// - accelerators fire on Alt+letter and Alt+digit only, never on a plain letter, and Alt+1 to
//   Alt+9 never switch windows;
// - after an event, the properties of every form are copied into its widgets (only what changed)
//   and the focus moves where the logic asked.
//
// A form unloaded inside its own handler keeps its window until no handler runs any more.
#include <map>
#include <memory>
#include <vector>

#include "ui/finalcut/application.h"
#include "ui/finalcut/form_window.h"
#include "ui/host.h"

namespace quorva::ui::view {

class SizeNotice;

class TerminalHost final : public Host, public EventSink, public LoopHooks {
 public:
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Runs the event loop until quit() or a signal; returns the exit code (128 + signal).
  int run();
  // Drops every window (before the forms they show are destroyed).
  void unloadAll();

  // --- Host ---
  void show(Form& form) override;
  void showModal(Form& form) override;
  void hide(Form& form) override;
  void unload(Form& form) override;
  void message(std::string_view text, const Title& title) override;
  bool ask(std::string_view text, const Title& title) override;
  std::optional<FileChoice> fileOpen(const FileRequest& request) override;
  std::optional<FileChoice> fileSave(const FileRequest& request) override;
  void refresh() override;
  void bell() override;
  void quit() override;

 private:
  // The open or save dialog, with the screen brought up to date before and the top form active after.
  std::optional<FileChoice> askFile(const FileRequest& request, bool save);
  // --- EventSink ---
  void dispatch(FormWindow& window, const std::function<void(Form&)>& event) override;
  // --- LoopHooks ---
  void keyPressed() override;
  void escapePressed() override;
  void idle() override;
  void resized() override;

  FormWindow& windowFor(Form& form);
  FormWindow* existingWindow(const Form& form);
  FormWindow* windowOf(const finalcut::FWidget* w);
  bool mayReceive(finalcut::FWidget* w) const;
  // Runs the focused control's KeyPress; false when the form discarded the key.
  bool formKeyPress(finalcut::FWidget* w, char32_t key);
  void runAltAccelerator(finalcut::FWidget* keyboardWidget, finalcut::FKey key);
  void afterEvent();
  bool syncAll();
  void forget(FormWindow& w);
  void activateTop();
  bool coveredByAnother(const FormWindow& w) const;
  void checkSize();
  finalcut::FWidget* dialogParent();

  std::unique_ptr<Application> app_;
  std::unique_ptr<FormWindow> main_;
  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;  // all but the main window
  std::vector<std::unique_ptr<FormWindow>> unloaded_;            // destroyed when no handler runs
  std::vector<FormWindow*> shownOrder_;                          // front last
  std::unique_ptr<SizeNotice> notice_;
  int busy_ = 0;  // handlers and nested loops running
  bool scanning_ = false;
  const finalcut::FWidget* lastFocus_ = nullptr;  // the focus the last idle pass saw
};

}  // namespace quorva::ui::view
