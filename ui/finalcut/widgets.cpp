/*
 * Draws the controls of a form cell by cell and turns keys, clicks and accelerators into calls of
 * their callbacks. Setters store the new state and ask for a redraw; the draw() methods then work
 * out wrapping, scrolling and colours from that state, so little layout is kept between repaints.
 * A colour number below zero stands for the theme's colour throughout. The text field, scroll bar
 * and tag list let their FINAL CUT base class handle input and then correct the picture or report
 * what changed.
 */
#include "ui/finalcut/widgets.h"

#include <algorithm>

#include "ui/finalcut/caption.h"

namespace quorva::ui::view {

namespace {

using finalcut::FColor;
using finalcut::FPoint;
using finalcut::FString;

// Breaks text into at most `rows` lines of at most `width` characters, at blanks where it can.
// Each line keeps the positions of its characters in the text (for the accelerator's colour).
struct Line {
  // Positions index the whole text, not the row, so a hotkey index can be compared directly while
  // a wrapped line is drawn.
  std::size_t start = 0, length = 0;
};

// "Save all files" at width 7 gives {0,4}, {5,3} and {9,5}: each break falls back to the last
// blank, and the blanks between lines belong to no line. With two rows the third line is dropped
// without a mark. Zero width or zero rows give no lines.
std::vector<Line> wrap(const std::wstring& text, std::size_t width, std::size_t rows) {
  std::vector<Line> lines;
  if (width == 0 || rows == 0) return lines;
  // A single row is cut at the width, not at a blank, so it shows as much text as fits.
  if (rows == 1) {
    lines.push_back({0, std::min(width, text.size())});
    return lines;
  }
  std::size_t pos = 0;
  while (pos < text.size() && lines.size() < rows) {
    std::size_t end = std::min(text.size(), pos + width);
    if (end < text.size() && text[end] != L' ') {
      const std::size_t blank = text.rfind(L' ', end);
      // Requiring a blank beyond pos guarantees progress: a word longer than the width is cut at
      // the width instead of yielding an empty line for ever.
      if (blank != std::wstring::npos && blank > pos) end = blank;
    }
    lines.push_back({pos, end - pos});
    pos = end;
    while (pos < text.size() && text[pos] == L' ') ++pos;
  }
  return lines;
}

// Below zero means "use the theme"; other numbers wrap to 16 colours, so 17 becomes 1.
FColor colourOr(int colour, FColor theme) { return colour >= 0 ? static_cast<FColor>(colour & 15) : theme; }

const auto& theme() { return finalcut::FWidget::getColorTheme(); }

}  // namespace

// --- TextCells ---------------------------------------------------------------------------------

TextCells::TextCells(finalcut::FWidget* parent) : FWidget{parent} { unsetFocusable(); }

// Removes the old accelerator but registers no new one: the caller has to add it after this call.
// A hotkey beyond the end of the text is stored as npos, which matches no character in draw().
void TextCells::setText(std::wstring text, std::size_t hotkey) {
  if (text == text_ && hotkey == hotkey_) return;
  if (hotkey_ != std::wstring::npos) delAccelerator();
  text_ = std::move(text);
  hotkey_ = hotkey < text_.size() ? hotkey : std::wstring::npos;
  redraw();
}

void TextCells::setColours(int fore, int back) {
  fore_ = fore;
  back_ = back;
  redraw();
}

// A disabled label, or one without a callback, leaves the event unaccepted.
void TextCells::onAccel(finalcut::FAccelEvent* ev) {
  if (!isEnabled() || !onAccelerator) return;
  onAccelerator();
  ev->accept();
}

// Writes the full width of every row, with blanks after the text, so that a shorter text leaves
// nothing of the longer one before it.
void TextCells::draw() {
  const FColor fg = colourOr(fore_, isEnabled() ? theme()->label_fg : theme()->label_inactive_fg);
  const FColor bg = colourOr(back_, theme()->dialog_bg);
  const std::size_t width = getWidth();
  const auto lines = wrap(text_, width, getHeight());
  for (std::size_t row = 0; row < getHeight(); ++row) {
    print() << FPoint{1, static_cast<int>(row) + 1};
    setColor(fg, bg);
    std::size_t used = 0;
    if (row < lines.size()) {
      for (std::size_t i = lines[row].start; i < lines[row].start + lines[row].length; ++i, ++used) {
        const bool hot = i == hotkey_ && isEnabled();
        if (hot) setColor(theme()->label_hotkey_fg, bg);
        print(text_[i]);
        if (hot) setColor(fg, bg);
      }
    }
    if (used < width) print(FString{width - used, L' '});
  }
}

// --- TextField ---------------------------------------------------------------------------------

void TextField::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto k = static_cast<std::uint32_t>(ev->key());
  const bool alt = (k & 0xFF000000u) == 0x02000000u;
  const bool function = ev->key() >= finalcut::FKey::F1 && ev->key() <= finalcut::FKey::F12;
  // Returning without accepting lets the host go on: it tries the Alt accelerators only when the
  // widget took neither KeyDown nor KeyPress.
  if (alt || function) return;  // not for a text field
  FLineEdit::onKeyPress(ev);
  // Paints after the base class has handled the key, so the scrolling worked out in draw() is what
  // stays on the screen.
  if (ev->isAccepted()) drawOwnWay();
}

void TextField::onMouseDown(finalcut::FMouseEvent* ev) {
  FLineEdit::onMouseDown(ev);
  drawOwnWay();
}

// The visible part depends on the focus: with it the field scrolls to the cursor, without it the
// text shows from its start. Hence a full redraw on both focus changes.
void TextField::onFocusIn(finalcut::FFocusEvent* ev) {
  Coloured::onFocusIn(ev);
  redraw();
}

void TextField::onFocusOut(finalcut::FFocusEvent* ev) {
  Coloured::onFocusOut(ev);
  redraw();
}

// Sends the picture out at once instead of waiting for the next regular terminal update.
void TextField::drawOwnWay() {
  draw();
  forceTerminalUpdate();
}

// Shows a window of the text that keeps the cursor visible while the field has the focus. With 12
// characters, width 10 and the cursor at the end, pad is 0 and offset is 12 - 10 + 1 = 3:
// characters 3 to 11 appear, then a blank in column 10 for the cursor. "abc" in width 20 gets a
// leading blank, and the cursor goes to column 5.
void TextField::draw() {
  const std::wstring content = getText().toWString();
  // The line edit's own drawing puts a cursor that was never placed (or that a text set while
  // hidden left past the end) after the text; its editing keys rely on that.
  if (getCursorPosition() > content.size() && !isReadOnly()) setCursorPosition(content.size() + 1);
  const std::size_t width = getWidth();
  // The position counts from 0 here, while setCursorPosition() above counts from 1, hence its + 1
  // for the end of the text.
  const std::size_t cursor = std::min(getCursorPosition(), content.size());
  // A blank before the text while the text and the cursor fit beside it, as the line edit does.
  const std::size_t pad = content.size() + 2 <= width ? 1 : 0;
  // Cannot wrap below zero, because pad is 1 only when the width is at least 2.
  const std::size_t cells = width - pad;
  std::size_t offset = 0;
  if (hasFocus() && cells > 0 && cursor >= cells) offset = cursor - cells + 1;
  std::wstring shown(pad, L' ');
  if (offset < content.size()) shown += content.substr(offset, cells);
  shown.resize(width, L' ');
  setColor(getForegroundColor(), getBackgroundColor());
  print() << finalcut::FPoint{1, 1} << finalcut::FString{shown};
  setCursorPos({static_cast<int>(pad + cursor - offset) + 1, 1});
}

// --- CommandButton ---------------------------------------------------------------------------

CommandButton::CommandButton(finalcut::FWidget* parent) : FWidget{parent} { setFocusable(); }

// A key of 0 means no accelerator. The old one must go while key_ still tells that there was one.
// On a disabled button the new key is just stored, and setEnable() registers it later.
void CommandButton::setCaption(std::wstring caption, std::size_t hotkey, wchar_t key) {
  if (key_ != 0) delAccelerator();
  caption_ = std::move(caption);
  hotkey_ = hotkey;
  key_ = key;
  if (key_ != 0 && isEnabled()) addAccelerator(altKey(key_));
  redraw();
}

bool CommandButton::setEnable(bool enable) {
  const bool r = FWidget::setEnable(enable);
  if (key_ != 0) {
    // Removed in both cases, so enabling a button twice does not register its key twice.
    delAccelerator();
    if (enable) addAccelerator(altKey(key_));  // a disabled button has no accelerator
  }
  return r;
}

void CommandButton::setColours(int fore, int back) {
  fore_ = fore;
  back_ = back;
  redraw();
}

// Keys, mouse and accelerator all end here, so this is the one place that calls onPress.
void CommandButton::press() {
  if (isEnabled() && onPress) onPress();
}

void CommandButton::onKeyPress(finalcut::FKeyEvent* ev) {
  if (!isEnabled()) return;
  if (finalcut::isEnterKey(ev->key()) || ev->key() == finalcut::FKey::Space) {
    // Accepted before the handler runs, since the handler may hide the form or open a nested loop.
    ev->accept();
    press();
  }
}

// Only arms the button; the press itself waits for onMouseUp().
void CommandButton::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left || !isEnabled()) return;
  if (!hasFocus()) {
    finalcut::FWidget* old = getFocusWidget();
    setFocus();
    // The widget that lost the focus is repainted too, or it would keep its focus colours.
    if (old != nullptr) old->redraw();
  }
  down_ = true;
  redraw();
}

void CommandButton::onMouseUp(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left || !down_) return;
  // Cleared and repainted first, so the button does not look held down while its handler runs.
  // Letting go outside the button cancels the press.
  down_ = false;
  redraw();
  if (getTermGeometry().contains(ev->getTermPos())) press();
}

void CommandButton::onAccel(finalcut::FAccelEvent* ev) {
  if (!isEnabled()) return;
  if (!hasFocus()) {
    finalcut::FWidget* old = ev->focusedWidget();
    // The focus moves before the press, so that the form can hear of the focus change before it
    // hears of the press.
    setFocus();
    if (old != nullptr && old->isWidget()) old->redraw();
    redraw();
  }
  ev->accept();
  press();
}

void CommandButton::onFocusIn(finalcut::FFocusEvent*) { redraw(); }
void CommandButton::onFocusOut(finalcut::FFocusEvent*) { redraw(); }

// Paints each cell of the button, caption centred both ways, and leaves the terminal cursor on the
// caption.
void CommandButton::draw() {
  const auto& wc = theme();
  FColor fg = colourOr(fore_, wc->button_active_fg);
  FColor bg = colourOr(back_, wc->button_active_bg);
  // A disabled button keeps its own background but not its own text colour; a focused or held one
  // ignores both, so the focus looks alike on every button.
  if (!isEnabled()) {
    fg = wc->button_inactive_fg;
    bg = colourOr(back_, wc->button_inactive_bg);
  } else if (hasFocus() || down_) {
    fg = wc->button_active_focus_fg;
    bg = wc->button_active_focus_bg;
  }
  const std::size_t w = getWidth();
  const std::size_t h = getHeight();
  // A caption wider than the button is wrapped over its rows at blanks, as a tall button shows
  // it; the lines sit in the middle, each one centred.
  const std::vector<Line> lines =
      caption_.size() <= w || h < 2 ? std::vector<Line>{{0, std::min(w, caption_.size())}} : wrap(caption_, w, h);
  // Two lines on a button five rows high give top = 1, so they fill rows 2 and 3. Taking the
  // smaller of the two numbers keeps the subtraction from wrapping when the height is 0.
  const std::size_t top = (h - std::min(h, lines.size())) / 2;
  FPoint cursor{1, static_cast<int>(top) + 1};
  for (std::size_t y = 0; y < h; ++y) {
    setColor(fg, bg);
    print() << FPoint{1, static_cast<int>(y) + 1};
    if (y < top || y - top >= lines.size()) {
      print(FString{w, L' '});
      continue;
    }
    const Line& line = lines[y - top];
    // An odd remainder goes to the right: 5 characters in 12 cells get 3 blanks before and 4
    // after.
    const std::size_t left = (w - line.length) / 2;
    print(FString{left, L' '});
    for (std::size_t i = line.start; i < line.start + line.length; ++i) {
      const bool hot = i == hotkey_ && isEnabled();
      if (hot) {
        // With the focus the letter keeps the caption's colour, as red would be hard to read on
        // blue; the underline still marks it.
        setColor(hasFocus() ? fg : wc->button_hotkey_fg, bg);
        setUnderline();
      }
      print(caption_[i]);
      if (hot) {
        unsetUnderline();
        setColor(fg, bg);
      }
    }
    print(FString{w - left - line.length, L' '});
    // The cursor rests on the caption (on its accelerator when it has one), where a user looks.
    if (y == top || (hotkey_ >= line.start && hotkey_ < line.start + line.length))
      cursor = FPoint{static_cast<int>(left + (hotkey_ >= line.start && hotkey_ < line.start + line.length
                                                   ? hotkey_ - line.start
                                                   : 0)) + 1,
                      static_cast<int>(y) + 1};
  }
  setCursorPos(cursor);
}

// --- BoxCells ----------------------------------------------------------------------------------

BoxCells::BoxCells(finalcut::FWidget* parent) : FWidget{parent} { unsetFocusable(); }

void BoxCells::setCaption(std::wstring caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  redraw();
}

void BoxCells::setColours(int fore, int back) {
  fore_ = fore;
  back_ = back;
  redraw();
}

// Only the border cells are written. The inside is left as it is, so a repaint of the box does not
// wipe what stands within it. Below 2 x 2 there is no room for the corners.
void BoxCells::draw() {
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  if (w < 2 || h < 2) return;
  setColor(colourOr(fore_, theme()->dialog_fg), colourOr(back_, theme()->dialog_bg));
  std::wstring top(static_cast<std::size_t>(w), L'\u2500');
  top.front() = L'\u250C';
  top.back() = L'\u2510';
  // The caption replaces line cells one for one and never reaches the corners: at width 10,
  // "Options" is followed by one line cell, and a longer caption is cut after 8 characters.
  if (!caption_.empty() && w > 2) top.replace(1, std::min(caption_.size(), top.size() - 2), caption_, 0, top.size() - 2);
  std::wstring bottom(static_cast<std::size_t>(w), L'\u2500');
  bottom.front() = L'\u2514';
  bottom.back() = L'\u2518';
  print() << FPoint{1, 1} << FString{top};
  for (int y = 2; y < h; ++y) print() << FPoint{1, y} << L'\u2502' << FPoint{w, y} << L'\u2502';
  print() << FPoint{1, h} << FString{bottom};
}

// --- Gauge -------------------------------------------------------------------------------------

Gauge::Gauge(finalcut::FWidget* parent) : FWidget{parent} { unsetFocusable(); }

void Gauge::setColours(int fore, int back) {
  fore_ = fore;
  back_ = back;
  redraw();
}

// The frame takes two columns, but only from 3 rows and 3 columns up. draw() repeats this test as
// boxed; the two must stay alike, or the bar would not fit its frame.
std::size_t Gauge::barWidth() const { return getHeight() >= 3 && getWidth() > 2 ? getWidth() - 2 : getWidth(); }

// Rounds down, multiplying before dividing to keep the precision: 50 in 0 to 200 on 18 cells gives
// 900 / 200 = 4. An empty or reversed range gives 0 and avoids a division by zero.
std::size_t Gauge::filledCells() const {
  if (max_ <= min_) return 0;
  const long long v = std::clamp(value_, min_, max_);
  return static_cast<std::size_t>((v - min_) * static_cast<long long>(barWidth()) / (max_ - min_));
}

bool Gauge::set(long long minimum, long long maximum, long long value) {
  min_ = minimum;
  max_ = maximum;
  value_ = value;
  // Compares cells, not values, so frequent small steps cost no repaint: on 18 cells for 0 to 200,
  // going from 50 to 55 stays at 4 cells, and 56 makes it 5.
  if (filledCells() == drawn_) return false;
  redraw();
  return true;
}

void Gauge::draw() {
  // Recorded here, at the actual painting, because set() compares with what was last drawn. The
  // clamp in filledCells() keeps width - drawn_ from going below zero.
  drawn_ = filledCells();
  const FColor bg = colourOr(back_, theme()->dialog_bg);
  const FColor bar = colourOr(fore_, theme()->progressbar_fg);
  const bool boxed = getHeight() >= 3 && getWidth() > 2;
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  const std::size_t width = barWidth();
  const FString filled{drawn_, L'\u2588'};
  const FString empty{width - drawn_, L'\u2591'};
  if (boxed) {
    setColor(theme()->dialog_fg, bg);
    print() << FPoint{1, 1} << L'\u250C' << FString{width, L'\u2500'} << L'\u2510';
    for (int y = 2; y < h; ++y) print() << FPoint{1, y} << L'\u2502' << FPoint{w, y} << L'\u2502';
    print() << FPoint{1, h} << L'\u2514' << FString{width, L'\u2500'} << L'\u2518';
    for (int y = 2; y < h; ++y) {
      setColor(bar, bg);
      print() << FPoint{2, y} << filled << empty;
    }
  } else {
    setColor(bar, bg);
    for (int y = 1; y <= h; ++y) print() << FPoint{1, y} << filled << empty;
  }
}

// --- HScroll -----------------------------------------------------------------------------------

HScroll::HScroll(finalcut::FWidget* parent) : Coloured{finalcut::Orientation::Horizontal, parent} {
  setFocusable();
  acceptPadding();
  // Steps and pages are applied here with this bar's own amounts. After a jump getValue() already
  // holds the new position, so it is just reported.
  addCallback("change-value", [this] {
    switch (getScrollType()) {
      case ScrollType::StepBackward:
      case ScrollType::WheelUp:
        step(-small_);
        break;
      case ScrollType::StepForward:
      case ScrollType::WheelDown:
        step(small_);
        break;
      case ScrollType::PageBackward:
        step(-large_);
        break;
      case ScrollType::PageForward:
        step(large_);
        break;
      case ScrollType::Jump:
        if (onChange) onChange(getValue());
        break;
      default:
        break;
    }
  });
}

// Repairs odd numbers instead of refusing them: a maximum below the minimum leaves a range of one
// value, and changes below 1 become 1 so that a step can move. It does not call onChange itself,
// as the program sets these numbers, not the user.
void HScroll::setNumbers(int minimum, int maximum, int value, int smallChange, int largeChange) {
  min_ = minimum;
  max_ = std::max(minimum, maximum);
  small_ = std::max(1, smallChange);
  large_ = std::max(1, largeChange);
  setPageSize(max_ - min_ + 1, 1);  // a one-cell slider; before the range, which recomputes it
  setRange(min_, max_);
  setValue(std::clamp(value, min_, max_));
  if (isShown()) redraw();
}

// Clamps, repaints and reports real changes only: from 95 in 0 to 100, a step of 10 ends at 100
// and calls onChange(100); a second one calls nothing.
void HScroll::step(int delta) {
  const int old = getValue();
  setValue(std::clamp(old + delta, min_, max_));
  drawBar();
  if (getValue() != old && onChange) onChange(getValue());
}

void HScroll::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  switch (ev->key()) {
    case FKey::Left:
      step(-small_);
      break;
    case FKey::Right:
      step(small_);
      break;
    case FKey::Page_up:
      step(-large_);
      break;
    case FKey::Page_down:
      step(large_);
      break;
    case FKey::Home:
      // The distance to the end of the range goes through step(), so Home and End report like any
      // other move.
      step(min_ - getValue());
      break;
    case FKey::End:
      step(max_ - getValue());
      break;
    default:
      FScrollbar::onKeyPress(ev);
      return;
  }
  ev->accept();
}

// FINAL CUT gives the focus to the parent on a click; the bar keeps it.
void HScroll::onMouseDown(finalcut::FMouseEvent* ev) {
  FScrollbar::onMouseDown(ev);
  setFocus();
  redraw();
}

// FINAL CUT's scroll bar shows no focus; this one shows it as a blue track.
void HScroll::resetColors() {
  Coloured::resetColors();
  // Has to follow the base call, which sets the background again. Both focus handlers call this
  // method so that the track follows the focus.
  if (hasFocus()) setBackgroundColor(finalcut::FColor::Blue);
}

void HScroll::onFocusIn(finalcut::FFocusEvent* ev) {
  FScrollbar::onFocusIn(ev);
  resetColors();
  redraw();
}

void HScroll::onFocusOut(finalcut::FFocusEvent* ev) {
  FScrollbar::onFocusOut(ev);
  resetColors();
  redraw();
}

// --- TagList -----------------------------------------------------------------------------------

TagList::TagList(finalcut::FWidget* parent) : Coloured{parent} {
  // The list view puts its rows in columns, so it gets one, without a title.
  addColumn(FString{});
  hideSortIndicator();
}

// items_ holds plain pointers to rows that belong to the list view. It is emptied together with
// the view, and its order gives the index used by tags(), currentIndex() and onToggle.
void TagList::setItems(const std::vector<FString>& items, const std::vector<bool>& tagged) {
  clear();
  items_.clear();
  for (const auto& text : items) {
    auto it = insert(finalcut::FStringList{text});
    auto* item = static_cast<finalcut::FListViewItem*>(*it);
    item->setCheckable(true);
    items_.push_back(item);
  }
  // Needed even when nothing is tagged: it brings known_ to the length of items_, on which
  // reportToggles() relies.
  setTags(tagged);
}

// Missing entries count as untagged and surplus ones are ignored. known_ is set along with the
// check marks, so tags set by the program are not reported as toggles of the user.
void TagList::setTags(const std::vector<bool>& tagged) {
  known_.assign(items_.size(), false);
  for (std::size_t k = 0; k < items_.size(); ++k) {
    known_[k] = k < tagged.size() && tagged[k];
    items_[k]->setChecked(known_[k]);
  }
  if (isShown()) redraw();
}

std::vector<bool> TagList::tags() const {
  std::vector<bool> out;
  for (auto* item : items_) out.push_back(item->isChecked());
  return out;
}

// Gives -1 when no row of the list is current, as in an empty list.
int TagList::currentIndex() {
  auto* current = getCurrentItem();
  for (std::size_t k = 0; k < items_.size(); ++k)
    if (items_[k] == current) return static_cast<int>(k);
  return -1;
}

// Finds what the user changed by comparing each check mark with the last known one, whichever key
// or click did it.
void TagList::reportToggles() {
  for (std::size_t k = 0; k < items_.size(); ++k) {
    const bool now = items_[k]->isChecked();
    if (now == known_[k]) continue;
    // Stored before the callback, so that a nested call does not report the same toggle again.
    known_[k] = now;
    if (onToggle) onToggle(static_cast<int>(k));
  }
}

void TagList::onKeyPress(finalcut::FKeyEvent* ev) {
  // The base class has to change the check mark first; only then is there a difference to report.
  FListView::onKeyPress(ev);
  reportToggles();
}

void TagList::onMouseUp(finalcut::FMouseEvent* ev) {
  FListView::onMouseUp(ev);
  reportToggles();
}

}  // namespace quorva::ui::view
