/*
 * Shows modal message boxes and file choosers, and turns a typed entry into a directory and a file
 * name. fileDialog() builds a new dialog each round and lends its name box to beforeKey() through
 * the shared untouchedNameBox, so beforeKey() has to run ahead of the widget's own key handling
 * while exec() loops. Once a dialog is accepted, its entry is either returned as a choice or
 * starts another round with a new directory or pattern.
 */
#include "ui/finalcut/dialogs.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "league/text.h"
#include "ui/finalcut/screen_text.h"

namespace quorva::ui::view {

namespace {

namespace fs = std::filesystem;
using finalcut::FString;

std::string trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t k = 0;
  while (k < s.size() && s[k] == ' ') ++k;
  return s.substr(k);
}

std::string withoutClosingSeparator(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The name box of FINAL CUT's file dialog (the only line edit it has).
finalcut::FLineEdit* nameBox(finalcut::FFileDialog& d) {
  for (auto* child : d.getChildren())
    if (auto* edit = dynamic_cast<finalcut::FLineEdit*>(child)) return edit;
  return nullptr;
}

// The name box of the open file dialog while it still holds the text it opened with.
finalcut::FLineEdit* untouchedNameBox = nullptr;

class UntouchedNameBox {
 public:
  // The previous pointer comes back on destruction, so dialogs may nest; a null box leaves
  // beforeKey() with nothing to do.
  explicit UntouchedNameBox(finalcut::FLineEdit* box) : previous_(std::exchange(untouchedNameBox, box)) {}
  ~UntouchedNameBox() { untouchedNameBox = previous_; }
  UntouchedNameBox(const UntouchedNameBox&) = delete;
  UntouchedNameBox& operator=(const UntouchedNameBox&) = delete;

 private:
  finalcut::FLineEdit* previous_;
};

}  // namespace

void beforeKey(finalcut::FWidget* keyboardWidget, finalcut::FKey key) {
  if (untouchedNameBox == nullptr || keyboardWidget != untouchedNameBox) return;
  const auto k = static_cast<std::uint32_t>(key);
  // Codes from 0x110000 up lie beyond Unicode, so they cannot be typed characters; 0x7F is DEL.
  const bool character = k >= 0x20 && k != 0x7F && k < 0x110000;
  if (character) untouchedNameBox->clear();
  // Tab keeps the pointer, so a user who tabs away and back can still replace the text with the
  // first character.
  if (character || key != finalcut::FKey::Tab) untouchedNameBox = nullptr;  // any other edit keeps the text
}

std::string caseBlindPattern(std::string_view pattern) {
  std::string out;
  for (char ch : pattern) {
    // isalpha() is undefined for negative values, which a plain char can hold for bytes above
    // 0x7F.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalpha(c) != 0) {
      out += '[';
      out += static_cast<char>(std::toupper(c));
      out += static_cast<char>(std::tolower(c));
      out += ']';
    } else {
      out += ch;
    }
  }
  return out;
}

std::string wrapLines(std::string_view text, std::size_t width) {
  std::u32string result, line;
  for (char32_t ch : decodeUtf8(text)) {
    line += ch;
    if (ch == U'\n') {
      result += line;
      line.clear();
    } else if (line.size() > width) {
      // Break at the last blank of the line, or hard at the width when it holds none.
      const auto blank = line.rfind(U' ', width);
      // The search includes index `width`, so a blank just past a full line counts: at width 5,
      // "hello world" is cut at index 5 into "hello" and "world", and that blank is dropped. A
      // blank at index 0 is passed over, as cutting there would give an empty line.
      const std::size_t cut = blank != std::u32string::npos && blank > 0 ? blank : width;
      result += line.substr(0, cut) + U'\n';
      line = line.substr(blank != std::u32string::npos && blank > 0 ? cut + 1 : cut);
    }
  }
  return encodeUtf8(result + line);
}

FileChoice choiceOf(const std::string& dialogDirectory, const std::string& typed) {
  fs::path p = typed;
  if (!typed.empty() && typed[0] == '~') {
    const char* home = std::getenv("HOME");
    // The slash after '~' is skipped too, because appending an absolute path would discard the
    // home directory. A lone "~" ends with an empty file name, which fileDialog() takes as a
    // directory.
    p = fs::path(home != nullptr ? home : "/") / fs::path(typed.substr(typed.size() > 1 && typed[1] == '/' ? 2 : 1));
  }
  if (p.is_relative()) p = fs::path(dialogDirectory) / p;
  // Resolves dots by text alone, without the disk: "../a.lge" typed in /data/x gives directory
  // /data and name a.lge.
  p = p.lexically_normal();
  FileChoice choice;
  choice.fileName = p.filename().string();
  choice.directory = withoutClosingSeparator(p.parent_path().string());
  if (choice.directory.empty()) choice.directory.assign(1, '/');  // (assign: g++ 12 warns wrongly on = "/")
  return choice;
}

bool messageBox(finalcut::FWidget* parent, std::string_view text, const Title& title, bool question) {
  using BT = finalcut::FMessageBox::ButtonType;
  FString caption;
  if (title.kind == Title::Kind::Default) caption = DefaultMessageTitle;
  if (title.kind == Title::Kind::Text) caption = screenText(title.text);
  finalcut::FMessageBox box{caption, screenText(wrapLines(text, 60)), question ? BT::Yes : BT::Ok,
                            question ? BT::No : BT::Reject, BT::Reject, parent};
  box.setTitlebarButtonVisibility(false);  // no window menu: a message box is only answered
  // An OK box gives false however it is closed.
  return box.exec() == BT::Yes;
}

std::optional<FileChoice> fileDialog(finalcut::FWidget* parent, const FileRequest& request, bool save) {
  std::string directory = request.directory;
  std::string name = request.fileName;
  if (name.find('/') != std::string::npos) {
    const FileChoice given = choiceOf(directory.empty() ? fs::current_path().string() : directory, name);
    directory = given.directory;
    name = given.fileName;
  }
  std::error_code ec;
  // With an error_code, a path that cannot be examined counts as no directory instead of throwing.
  if (directory.empty() || !fs::is_directory(directory, ec)) directory = fs::current_path(ec).string();
  std::string pattern = request.pattern.empty() ? "*" : request.pattern;
  const std::string title = request.title.empty() ? (save ? "Save As" : "Open") : request.title;

  // The dialog opens again when the entry names a directory or a pattern; a user cannot keep it
  // going for ever by accident, but the count keeps even that finite.
  for (int round = 0; round < 1000; ++round) {
    finalcut::FFileDialog d{FString{directory}, FString{caseBlindPattern(pattern)},
                            save ? finalcut::FFileDialog::DialogType::Save : finalcut::FFileDialog::DialogType::Open,
                            parent};
    d.setText(screenText(title));
    d.setTitlebarButtonVisibility(false);
    finalcut::FLineEdit* box = nameBox(d);
    if (box != nullptr) box->setText(screenText(name.empty() ? pattern : name));
    // Must live across exec(); declared after the dialog, it is destroyed first, so the shared
    // pointer never outlasts the box.
    const UntouchedNameBox untouched(box);
    if (d.exec() != finalcut::FDialog::ResultCode::Accept) return std::nullopt;
    const std::string shown = d.getPath().toString();
    const std::string typed = trim(box != nullptr ? fromScreen(box->getText()) : d.getSelectedFile().toString());
    if (typed.empty()) {
      directory = shown;
      name.clear();
      continue;
    }
    if (typed.find_first_of("*?") != std::string::npos) {
      directory = shown;
      pattern = typed;
      name.clear();
      continue;
    }
    FileChoice choice = choiceOf(shown, typed);
    const fs::path full = fs::path(choice.directory) / choice.fileName;
    if (choice.fileName.empty() || fs::is_directory(full, ec)) {
      // Typing "saves" in /data, where /data/saves is a directory, reopens the dialog there with
      // the same pattern.
      directory = choice.fileName.empty() ? choice.directory : full.string();
      name.clear();
      continue;
    }
    return choice;
  }
  return std::nullopt;
}

}  // namespace quorva::ui::view
