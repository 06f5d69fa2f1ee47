#pragma once
// A Host for tests: it answers message boxes and file dialogs from queues the test fills, records
// what the screens showed, and lets a test act as the user on a form (click, type, focus).
// A modal form runs the script the test registered for that form's name.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/host.h"

namespace quorva::ui {

class ScriptedHost : public Host {
 public:
  struct Shown {
    std::string text;
    Title title;
    bool question = false;
  };

  // --- Host ---
  void show(Form& form) override;
  void showModal(Form& form) override;
  void hide(Form& form) override;
  void unload(Form& form) override;
  void message(std::string_view text, const Title& title) override;
  bool ask(std::string_view text, const Title& title) override;
  std::optional<FileChoice> fileOpen(const FileRequest& request) override;
  std::optional<FileChoice> fileSave(const FileRequest& request) override;
  void refresh() override {
    ++refreshes;
    if (onRefresh) onRefresh();
  }
  void bell() override { ++bells; }
  void quit() override { quitRequested = true; }

  // --- what the test sets up ---
  std::deque<bool> answers;                          // for ask(); an empty queue fails the test
  std::deque<std::optional<FileChoice>> fileAnswers;  // for fileOpen/fileSave; nullopt = Cancel
  // Runs while a form of that name is shown modally; it should end by hiding the form.
  std::map<std::string, std::function<void(Form&)>> modalScripts;
  // Runs at every refresh(), as the screen would be drawn then (e.g. to record a gauge).
  std::function<void()> onRefresh;

  // --- what the test reads back ---
  std::vector<Shown> messages;            // message boxes and questions, in order
  std::vector<FileRequest> fileRequests;  // file dialogs, in order
  int bells = 0;
  int refreshes = 0;
  bool quitRequested = false;
  bool isShown(const Form& form) const;
  std::vector<std::string> events;  // "show Players", "hide Quorva", "modal Loadteam", ...

  // --- acting as the user ---
  // Moves the focus (LostFocus on the old control, GotFocus on the new one).
  void focus(Form& form, Control& c);
  void click(Form& form, Control& c);
  void dblClick(Form& form, Control& c);
  // Types each character through KeyPress; accepted characters are appended to the text (or,
  // for KeyBackspace, remove its last character) and raise Change.
  void type(Form& form, Control& c, std::u32string_view keys);
  // Selects a list item as a user's click does: sets listIndex and raises Click.
  void select(Form& form, Control& c, int index);
  Control* focused = nullptr;

 private:
  void applyFocusRequest(Form& form);
  std::vector<const Form*> shown_;
};

}  // namespace quorva::ui
