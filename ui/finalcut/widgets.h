#pragma once
// The widgets FINAL CUT lacks for the forms: text shown in exact cells (labels, frames, the
// border of a three-row text box), a gauge with minimum, maximum and value, a horizontal scroll
// bar that works from the keyboard, a list whose items carry tags, and the colour hook that lets
// a control's own colours survive FINAL CUT's colour resets.
#include <final/final.h>

#include <functional>
#include <string>
#include <vector>

namespace quorva::ui::view {

// A control's own colours (0 to 15, -1 for the theme's) applied after every reset of the widget's
// colours (FINAL CUT resets them on each focus change).
template <class Widget>
class Coloured : public Widget {
 public:
  using Widget::Widget;
  void setColours(int fore, int back) {
    fore_ = fore;
    back_ = back;
    this->resetColors();
    this->redraw();
  }
  void resetColors() override {
    Widget::resetColors();
    if (fore_ >= 0) Widget::setForegroundColor(static_cast<finalcut::FColor>(fore_ & 15));
    if (back_ >= 0) Widget::setBackgroundColor(static_cast<finalcut::FColor>(back_ & 15));
  }

 private:
  int fore_ = -1, back_ = -1;
};

// A one-line text field.  At its maximum length FINAL CUT's line edit takes every key that is not
// one of its editing keys (and beeps), Alt combinations included; this one lets those go on to
// the accelerators.
// FINAL CUT's line edit also keeps a blank cell before the text and one after it for the cursor,
// so a four-cell rating box would show " 100" as "00".  This one shows the text from its first
// cell; it scrolls only while it has the focus and the cursor would leave the cells.
class TextField final : public Coloured<finalcut::FLineEdit> {
 public:
  using Coloured::Coloured;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;

 private:
  void draw() override;
  // The line edit draws its own way after a key or a click; draw over it at once.
  void drawOwnWay();
};

// Text in a box of cells, word-wrapped over its rows and cut at its width, left aligned.  With an
// accelerator the marked letter is drawn in the hotkey colour and Alt+letter calls onAccelerator.
class TextCells : public finalcut::FWidget {
 public:
  explicit TextCells(finalcut::FWidget* parent);
  void setText(std::wstring text, std::size_t hotkey = std::wstring::npos);
  void setColours(int fore, int back);
  std::function<void()> onAccelerator;
  void onAccel(finalcut::FAccelEvent* ev) override;

 protected:
  void draw() override;

 private:
  std::wstring text_;
  std::size_t hotkey_ = std::wstring::npos;
  int fore_ = -1, back_ = -1;
};

// A command button filling exactly its cells: the caption centred on its middle row with the
// accelerator's letter marked, Enter, Space, a click or Alt+accelerator press it.  (FINAL CUT's
// button clears the cell right of it on every draw, which breaks a frame drawn there.)
class CommandButton final : public finalcut::FWidget {
 public:
  explicit CommandButton(finalcut::FWidget* parent);
  void setCaption(std::wstring caption, std::size_t hotkey, wchar_t key);
  void setColours(int fore, int back);
  std::function<void()> onPress;

  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseUp(finalcut::FMouseEvent* ev) override;
  void onAccel(finalcut::FAccelEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  bool setEnable(bool enable = true) override;

 protected:
  void draw() override;

 private:
  void press();
  std::wstring caption_;
  std::size_t hotkey_ = std::wstring::npos;
  wchar_t key_ = 0;
  bool down_ = false;
  int fore_ = -1, back_ = -1;
};

// A single-line box over the whole widget with a caption in its top line (a frame), or without
// one (the border of a three-row text box or gauge).  It draws only its border, so the controls
// inside it stay visible when it is redrawn.
class BoxCells final : public finalcut::FWidget {
 public:
  explicit BoxCells(finalcut::FWidget* parent);
  void setCaption(std::wstring caption);
  void setColours(int fore, int back);

 protected:
  void draw() override;

 private:
  std::wstring caption_;
  int fore_ = -1, back_ = -1;
};

// A bar filled by (value - minimum) / (maximum - minimum); empty while the maximum is not above
// the minimum.  Setting the numbers redraws only when the number of filled cells changes.
class Gauge final : public finalcut::FWidget {
 public:
  explicit Gauge(finalcut::FWidget* parent);
  // Returns whether the visible fill changed.
  bool set(long long minimum, long long maximum, long long value);
  void setColours(int fore, int back);

 protected:
  void draw() override;

 private:
  std::size_t filledCells() const;
  std::size_t barWidth() const;
  long long min_ = 0, max_ = 0, value_ = 0;
  std::size_t drawn_ = static_cast<std::size_t>(-1);
  int fore_ = -1, back_ = -1;
};

// A horizontal scroll bar that takes the focus and answers Left/Right (small change), PgUp/PgDn
// (large change), Home/End and the mouse; onChange runs after every change of the value by the
// user.  Its value is drawn highlighted while it has the focus.
class HScroll final : public Coloured<finalcut::FScrollbar> {
 public:
  explicit HScroll(finalcut::FWidget* parent);
  void setNumbers(int minimum, int maximum, int value, int smallChange, int largeChange);
  std::function<void(int)> onChange;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void resetColors() override;

 private:
  void step(int delta);
  int min_ = 0, max_ = 0, small_ = 1, large_ = 1;
};

// A list whose items each carry a tag, shown as a check mark; Space or a click on the mark
// toggles the current item's tag and calls onToggle with its index.
class TagList final : public Coloured<finalcut::FListView> {
 public:
  explicit TagList(finalcut::FWidget* parent);
  void setItems(const std::vector<finalcut::FString>& items, const std::vector<bool>& tagged);
  void setTags(const std::vector<bool>& tagged);
  std::vector<bool> tags() const;
  // Index of the current item, -1 when there is none.
  int currentIndex();
  std::function<void(int)> onToggle;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseUp(finalcut::FMouseEvent* ev) override;

 private:
  void reportToggles();
  std::vector<finalcut::FListViewItem*> items_;
  std::vector<bool> known_;
};

}  // namespace quorva::ui::view
