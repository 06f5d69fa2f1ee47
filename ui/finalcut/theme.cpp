/*
 * Maps the program's colour numbers to FINAL CUT colours and fills the colour table from which
 * widgets take their defaults. Controls that carry a colour number of their own use it instead of
 * the table's entry. The table follows a few conventions: white on blue for what has the focus,
 * dark grey text for what is disabled, and red for accelerator letters on a light ground. An entry
 * changed here shows in each widget that reads it, including the hand-drawn ones.
 */
#include "ui/finalcut/theme.h"

namespace quorva::ui::view {

// Just the low four bits count, so a number outside 0 to 15 wraps instead of failing: 17 gives 1
// and -1 gives 15. A caller that uses a negative number for "no colour" has to test for it first.
finalcut::FColor screenColour(int colour) {
  // FINAL CUT numbers its first 16 colours in the text screen's order.
  return static_cast<finalcut::FColor>(colour & 15);
}

// The constructor calls this by its qualified name, so a new Theme has its colours before any
// widget reads them.
void Theme::setColorTheme() {
  using C = finalcut::FColor;
  term_fg = C::LightGray;
  term_bg = C::Black;
  list_fg = C::Black;
  list_bg = C::White;
  selected_list_fg = C::Red;
  selected_list_bg = C::White;
  current_element_focus_fg = C::White;
  current_element_focus_bg = C::Blue;
  current_element_fg = C::White;
  current_element_bg = C::DarkGray;
  current_inc_search_element_fg = C::Yellow;
  // Yellow marks a selected row under the cursor, since the red of other selected rows would be
  // hard to read on blue or dark grey.
  selected_current_element_focus_fg = C::Yellow;
  selected_current_element_focus_bg = C::Blue;
  selected_current_element_fg = C::Yellow;
  selected_current_element_bg = C::DarkGray;
  label_fg = C::Black;
  label_bg = C::LightGray;
  label_inactive_fg = C::DarkGray;
  label_inactive_bg = C::LightGray;
  label_hotkey_fg = C::Red;
  label_hotkey_bg = C::LightGray;
  label_emphasis_fg = C::Blue;
  label_ellipsis_fg = C::DarkGray;
  inputfield_active_focus_fg = C::White;
  inputfield_active_focus_bg = C::Blue;
  inputfield_active_fg = C::Black;
  inputfield_active_bg = C::Cyan;
  inputfield_inactive_fg = C::DarkGray;
  inputfield_inactive_bg = C::LightGray;
  dialog_fg = C::Black;
  dialog_resize_fg = C::Red;
  dialog_emphasis_fg = C::Blue;
  dialog_bg = C::LightGray;
  error_box_fg = C::White;
  error_box_emphasis_fg = C::Yellow;
  error_box_bg = C::Red;
  tooltip_fg = C::Black;
  tooltip_bg = C::Yellow;
  shadow_fg = C::Black;
  shadow_bg = C::Black;
  toggle_button_active_focus_fg = C::White;
  toggle_button_active_focus_bg = C::Blue;
  toggle_button_active_fg = C::Black;
  toggle_button_active_bg = C::LightGray;
  toggle_button_inactive_fg = C::DarkGray;
  toggle_button_inactive_bg = C::LightGray;
  button_active_focus_fg = C::White;
  button_active_focus_bg = C::Blue;
  button_active_fg = C::Black;
  button_active_bg = C::Cyan;
  button_inactive_fg = C::DarkGray;
  button_inactive_bg = C::Cyan;
  button_hotkey_fg = C::Red;
  titlebar_active_fg = C::White;
  titlebar_active_bg = C::Blue;
  titlebar_inactive_fg = C::LightGray;
  titlebar_inactive_bg = C::DarkGray;
  titlebar_button_fg = C::Black;
  titlebar_button_bg = C::LightGray;
  titlebar_button_focus_fg = C::White;
  titlebar_button_focus_bg = C::Black;
  menu_active_focus_fg = C::White;
  menu_active_focus_bg = C::Blue;
  menu_active_fg = C::Black;
  menu_active_bg = C::LightGray;
  menu_inactive_fg = C::DarkGray;
  menu_inactive_bg = C::LightGray;
  menu_hotkey_fg = C::Red;
  menu_hotkey_bg = C::LightGray;
  statusbar_fg = C::Black;
  statusbar_bg = C::LightGray;
  statusbar_hotkey_fg = C::Red;
  statusbar_hotkey_bg = C::LightGray;
  statusbar_separator_fg = C::Black;
  statusbar_active_fg = C::White;
  statusbar_active_bg = C::Blue;
  // Yellow for the same reason: the active key's ground is blue, not light grey.
  statusbar_active_hotkey_fg = C::Yellow;
  statusbar_active_hotkey_bg = C::Blue;
  scrollbar_fg = C::Black;
  scrollbar_bg = C::Cyan;
  scrollbar_button_fg = C::Black;
  scrollbar_button_bg = C::Cyan;
  scrollbar_button_inactive_fg = C::DarkGray;
  scrollbar_button_inactive_bg = C::Cyan;
  progressbar_fg = C::Blue;
  progressbar_bg = C::LightGray;
}

}  // namespace quorva::ui::view
