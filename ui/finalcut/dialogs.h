#pragma once
// Message boxes and file dialogs on the terminal, as the screens ask for them: FINAL CUT's own
// message box and file dialog, given the title, pattern and suggested name, and read so that a
// typed name counts (FINAL CUT's static file choosers return the highlighted entry instead).
#include <final/final.h>

#include <optional>
#include <string>
#include <string_view>

#include "ui/host.h"

namespace quorva::ui::view {

// The title a message box shows for Title::standard().
inline constexpr const char* DefaultMessageTitle = "QUORVA - PRO v1.0";

// An OK box (question false) or a Yes/No box; true for Yes.  Escape answers No.
bool messageBox(finalcut::FWidget* parent, std::string_view text, const Title& title, bool question);

// A file dialog; nothing when the user cancelled.  A suggested name holding a directory starts
// the dialog in that directory.  A name that is a directory opens the dialog again inside it; a
// name with '*' or '?' opens it again with that pattern.
std::optional<FileChoice> fileDialog(finalcut::FWidget* parent, const FileRequest& request, bool save);

// Called for every key before the widget sees it: the first character typed into a file dialog's
// name box replaces the name or pattern it opened with (as if that text were selected), instead
// of being appended to it.
void beforeKey(finalcut::FWidget* keyboardWidget, finalcut::FKey key);

// --- rules of the dialogs, kept apart for their tests ---

// A pattern that matches either case of each letter ("*.LGE" gives "*.[Ll][Gg][Ee]"), as DOS
// matched file names.
std::string caseBlindPattern(std::string_view pattern);
// Breaks a message into lines of at most `width` characters, at blanks where it can.
std::string wrapLines(std::string_view text, std::size_t width);
// The directory and name a typed entry of the dialog names: relative entries lie in the
// dialog's directory; the directory has no closing separator except the root "/".
FileChoice choiceOf(const std::string& dialogDirectory, const std::string& typed);

}  // namespace quorva::ui::view
