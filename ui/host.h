#pragma once
// What a screen's logic may ask of the world outside it: forms shown and hidden, modal forms,
// message boxes, file dialogs, a chance to draw during a long handler, and the bell.
// ui/finalcut/ implements it on the terminal; ui/scripted_host.h implements it for tests.
#include <optional>
#include <string>
#include <string_view>

#include "ui/form.h"

namespace quorva::ui {

struct FileRequest {
  std::string fileName;   // suggested name (may be empty)
  std::string directory;  // where the dialog starts; empty for the current directory
  std::string pattern;    // e.g. "*.LGE"
  std::string title;      // empty for the dialog's default title
};

struct FileChoice {
  std::string fileName;   // as typed or chosen, without directory
  std::string directory;  // the directory shown, without a closing separator (except the root "/")
};

// A message box's title: none (untitled), the default title, or a text.
struct Title {
  enum class Kind { None, Default, Text } kind = Kind::Default;
  std::string text;
  static Title none() { return {Kind::None, {}}; }
  static Title standard() { return {Kind::Default, {}}; }
  static Title of(std::string t) { return {Kind::Text, std::move(t)}; }
};

class Host {
 public:
  virtual ~Host() = default;

  // Shows a form without waiting (brings it to the front when it is shown already).
  virtual void show(Form& form) = 0;
  // Shows a form modally; returns when the form is hidden or unloaded.
  virtual void showModal(Form& form) = 0;
  virtual void hide(Form& form) = 0;
  // Hides the form and drops its view.  The form's owner may destroy it afterwards, but never
  // from inside one of the form's own event handlers.
  virtual void unload(Form& form) = 0;

  // OK message box.
  virtual void message(std::string_view text, const Title& title = Title::standard()) = 0;
  // Yes/No message box: true for Yes.
  virtual bool ask(std::string_view text, const Title& title = Title::standard()) = 0;
  // File dialogs: nothing when the user cancelled.
  virtual std::optional<FileChoice> fileOpen(const FileRequest& request) = 0;
  virtual std::optional<FileChoice> fileSave(const FileRequest& request) = 0;

  // Lets the screen show what changed while a long handler runs (a gauge, a label).  Cheap when
  // nothing visible changed.
  virtual void refresh() = 0;
  virtual void bell() = 0;
  // Ends the program after the running event.
  virtual void quit() = 0;
};

// Joins a dialog's directory and file name with this system's separator, without doubling it
// when the directory is the root.
std::string joinPath(std::string_view directory, std::string_view fileName);

}  // namespace quorva::ui
