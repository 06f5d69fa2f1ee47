/*
 * Ties each form Control to its FINAL CUT widgets in both directions. apply carries the program's
 * changes to the screen by comparing the control, c_, with shown_, a copy of what the widgets were
 * last given. Callbacks carry the user's input back: they store it in c_ and shown_ alike, so that
 * the next apply doesn't take it for a program change, and then raise the form's event through the
 * site. The applying_ flag keeps callbacks set off by apply itself from reaching the form.
 * makeControlView picks the view by the control's kind.
 */
#include "ui/finalcut/control_view.h"

#include <climits>

#include "ui/finalcut/caption.h"
#include "ui/finalcut/screen_text.h"
#include "ui/finalcut/widgets.h"

namespace quorva::ui::view {

namespace {

using finalcut::FPoint;
using finalcut::FSize;
using finalcut::FString;

// At least one cell each way: a width of 0 becomes 1, and a negative one would turn into a huge
// number in the cast to size_t.
FSize sizeOf(const Control& c) {
  return FSize{static_cast<std::size_t>(std::max(1, c.place.width)), static_cast<std::size_t>(std::max(1, c.place.height))};
}

bool coloursDiffer(const Control& a, const Control& b) { return a.foreColor != b.foreColor || a.backColor != b.backColor; }

// A view whose widgets take a control's colours through setColours.
class ColouredView : public ControlView {
 public:
  using ControlView::ControlView;

 protected:
  // On the first pass a control with both colours negative leaves the widget with the colours it
  // was created with. Later passes hand over any difference, negative values included. Returns
  // true when setColours was called.
  bool applyColoursTo(auto& w) {
    if (!first_ && !coloursDiffer(c_, shown_)) return false;
    if (first_ && c_.foreColor < 0 && c_.backColor < 0) return false;
    w.setColours(c_.foreColor, c_.backColor);
    return true;
  }
};

// --- labels, frames, the gauge ------------------------------------------------------------------

class LabelView final : public ColouredView {
 public:
  LabelView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), cells_{&site.widgetParent()} {
    cells_.setGeometry(cell, sizeOf(c));
    // A label takes no focus itself; its Alt key asks the site to move the focus on from this
    // control.
    cells_.onAccelerator = [this] { site_.focusAfter(c_); };
    addWidget(cells_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(cells_);
    if (first_ || c_.caption != shown_.caption) {
      if (c_.kind == Kind::Label) {
        auto& taken = site_.accelerators();
        // The label's own letter is given back before the new caption is parsed. Otherwise a
        // change from "&Name" to "&Number" would find 'n' taken by the label itself.
        if (caption_.key != 0) taken.erase(caption_.key);
        caption_ = parseCaption(c_.caption, taken);
        cells_.setText(caption_.text, caption_.hotkey);
        if (caption_.key != 0) cells_.addAccelerator(altKey(caption_.key));
      } else {
        // A DataLabel skips parseCaption, so a '&' in its data neither marks an accelerator nor
        // uses up a letter of the form.
        cells_.setText(screenText(c_.caption).toWString());
      }
      changed = true;
    }
    // Must come after every comparison: applyCommon, applyColoursTo and the caption test all read
    // shown_ and first_, and would find nothing to do if these were updated earlier.
    shown_ = c_;
    first_ = false;
    return changed;
  }

 private:
  TextCells cells_;
  Caption caption_;
};

class FrameView final : public ColouredView {
 public:
  FrameView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), box_{&site.widgetParent()} {
    box_.setGeometry(cell, sizeOf(c));
    addWidget(box_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(box_);
    if (first_ || c_.caption != shown_.caption) {
      // A frame's caption has no accelerator, so it goes to the box without parseCaption and
      // leaves the form's letters alone.
      box_.setCaption(screenText(c_.caption).toWString());
      changed = true;
    }
    shown_ = c_;
    first_ = false;
    return changed;
  }

 private:
  BoxCells box_;
};

class GaugeView final : public ColouredView {
 public:
  GaugeView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), gauge_{&site.widgetParent()} {
    gauge_.setGeometry(cell, sizeOf(c));
    addWidget(gauge_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(gauge_);
    // The three numbers are handed over on every pass; the result of set decides whether they
    // count as a change.
    changed |= gauge_.set(c_.min, c_.max, c_.value);
    shown_ = c_;
    first_ = false;
    return changed;
  }

 private:
  Gauge gauge_;
};

// --- buttons, check boxes, option buttons --------------------------------------------------------

class ButtonView final : public ColouredView {
 public:
  ButtonView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), button_{&site.widgetParent()} {
    button_.setGeometry(cell, sizeOf(c));
    // A press changes no field of the control, so there is nothing to copy into c_ or shown_
    // before onClick.
    button_.onPress = [this] { site_.raise([this](Form& f) { f.onClick(c_); }); };
    addWidget(button_);
  }
  bool apply() override {
    bool changed = false;
    if (first_ || c_.caption != shown_.caption) {
      auto& taken = site_.accelerators();
      if (caption_.key != 0) taken.erase(caption_.key);
      caption_ = parseCaption(c_.caption, taken);
      // The button is given the key along with the text and handles it itself, where a label
      // registers its Alt key through addAccelerator.
      button_.setCaption(caption_.text, caption_.hotkey, caption_.key);
      changed = true;
    }
    changed |= applyCommon();
    changed |= applyColoursTo(button_);
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &button_; }

 private:
  CommandButton button_;
  Caption caption_;
};

// One view for check boxes and option buttons: the template argument is the FINAL CUT widget, and
// toggled tells the two apart by c_.kind.
template <class Toggle>
class ToggleView final : public ColouredView {
 public:
  ToggleView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), toggle_{&site.widgetParent()} {
    toggle_.setGeometry(cell, FSize{static_cast<std::size_t>(std::max(1, c.place.width)), 1});
    toggle_.addCallback("toggled", [this] { toggled(); });
    addWidget(toggle_);
  }
  bool apply() override {
    bool changed = false;
    if (first_ || c_.caption != shown_.caption) {
      auto& taken = site_.accelerators();
      if (caption_.key != 0) taken.erase(caption_.key);
      caption_ = parseCaption(c_.caption, taken);
      // These widgets mark the accelerator themselves, so they get the caption with its '&' put
      // back in front of the chosen letter and with literal '&'s doubled.
      toggle_.setText(caption_.marked());
      toggle_.redraw();
      changed = true;
    }
    // Compared as ticked or not, so a value going from 1 to 2 leaves the widget alone.
    if (first_ || (c_.value != 0) != (shown_.value != 0)) {
      applying_ = true;
      toggle_.setChecked(c_.value != 0);
      applying_ = false;
      toggle_.redraw();
      changed = true;
    }
    changed |= applyCommon();
    changed |= applyColoursTo(toggle_);
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &toggle_; }

 private:
  // Choosing option B while A is set: B's widget is ticked, the site clears the other options, B's
  // value becomes 1 and onClick runs last. Pressing B again unticks its widget; the tick is put
  // back, the value stays 1 and no event is raised.
  void toggled() {
    if (applying_) return;
    if (c_.kind == Kind::OptionButton) {
      if (!toggle_.isChecked()) {  // an option button is unticked only by choosing another
        applying_ = true;
        toggle_.setChecked(true);
        applying_ = false;
        toggle_.redraw();
        return;
      }
      site_.clearOtherOptions(c_);
    }
    c_.value = toggle_.isChecked() ? 1 : 0;
    shown_.value = c_.value;
    site_.raise([this](Form& f) { f.onClick(c_); });
  }
  Coloured<Toggle> toggle_;
  Caption caption_;
};

// --- text boxes ---------------------------------------------------------------------------------

class TextBoxView final : public ColouredView {
 public:
  TextBoxView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), edit_{&site.widgetParent()} {
    const FSize size = sizeOf(c);
    if (size.getHeight() >= 3 && size.getWidth() > 2) {
      // A three-row text box carries a one-cell border; its text line is the middle row.
      border_ = std::make_unique<BoxCells>(&site.widgetParent());
      border_->setGeometry(cell, size);
      addWidget(*border_);
      // A box 20 wide and 3 high gets a field 18 wide, one cell in and (3 - 1) / 2 = 1 row down.
      // Boxes lower than 3 rows or narrower than 3 cells have no room for the border and use their
      // top row.
      edit_.setGeometry(cell + FPoint{1, static_cast<int>(size.getHeight() - 1) / 2}, FSize{size.getWidth() - 2, 1});
    } else {
      edit_.setGeometry(cell, FSize{size.getWidth(), 1});
    }
    edit_.unsetShadow();
    edit_.addCallback("changed", [this] {
      if (applying_) return;
      c_.text = fromScreen(edit_.getText());
      shown_.text = c_.text;
      site_.raise([this](Form& f) { f.onChange(c_); });
    });
    addWidget(edit_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(edit_);
    if (first_ || c_.text != shown_.text) {
      // setText can set off the "changed" callback; without the flag, text set by the program
      // would come back to the form as onChange.
      applying_ = true;
      edit_.setText(screenText(c_.text));
      applying_ = false;
      edit_.redraw();
      changed = true;
    }
    if (first_ || c_.maxLength != shown_.maxLength) {
      // A maxLength of 0 or less means no limit. On the first pass the widget's own default is
      // left in place; later, SIZE_MAX lifts a limit set before.
      if (c_.maxLength > 0 || !first_) edit_.setMaxLength(c_.maxLength > 0 ? static_cast<std::size_t>(c_.maxLength) : SIZE_MAX);
    }
    if (first_ || c_.readOnly != shown_.readOnly) edit_.setReadOnly(c_.readOnly);
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &edit_; }

 private:
  TextField edit_;
  std::unique_ptr<BoxCells> border_;
};

// --- lists --------------------------------------------------------------------------------------

class ListBoxView final : public ColouredView {
 public:
  ListBoxView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), list_{&site.widgetParent()} {
    list_.setGeometry(cell, sizeOf(c));
    list_.addCallback("row-changed", [this] {
      if (applying_) return;
      takeIndex();
      site_.raise([this](Form& f) { f.onClick(c_); });
    });
    list_.addCallback("clicked", [this] {  // Enter or a double click on an item
      if (applying_) return;
      takeIndex();
      site_.raise([this](Form& f) { f.onDblClick(c_); });
    });
    addWidget(list_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(list_);
    // Covers both the rebuild and the selection below, since either may report a row change that
    // the user didn't make.
    applying_ = true;
    if (first_ || c_.items != shown_.items) {
      // Rebuilt whole: FINAL CUT leaves stale rows behind after removing items.
      list_.clear();
      for (const auto& item : c_.items) list_.insert(screenText(item));
      changed = true;
    }
    // Rebuilding loses the list's current row, so the selection is set again even when listIndex
    // is the same. An index outside the items, such as -1, leaves the row where the list has it.
    if (first_ || changed || c_.listIndex != shown_.listIndex) {
      if (c_.listIndex >= 0 && c_.listIndex < static_cast<int>(list_.getCount()))
        list_.setCurrentItem(static_cast<std::size_t>(c_.listIndex) + 1);
      changed = true;
    }
    applying_ = false;
    if (changed) list_.redraw();
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &list_; }

 private:
  // FListBox counts its items from 1 and listIndex from 0: item 3 is index 2. An empty list gives
  // -1.
  void takeIndex() {
    c_.listIndex = list_.getCount() > 0 ? static_cast<int>(list_.currentItem()) - 1 : -1;
    shown_.listIndex = c_.listIndex;
  }
  Coloured<finalcut::FListBox> list_;
};

class ComboBoxView final : public ColouredView {
 public:
  ComboBoxView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), combo_{&site.widgetParent()} {
    combo_.setGeometry(cell, FSize{static_cast<std::size_t>(std::max(2, c.place.width)), 1});
    combo_.unsetShadow();
    combo_.addCallback("row-changed", [this] {
      if (applying_) return;
      // The index comes from the item's data, which apply filled with the item's position when it
      // inserted it. The text is taken along, because choosing a row changes both.
      c_.listIndex = combo_.getCount() > 0 ? combo_.getItemData<int>() : -1;
      c_.text = fromScreen(combo_.getText());
      shown_.listIndex = c_.listIndex;
      shown_.text = c_.text;
      site_.raise([this](Form& f) { f.onClick(c_); });
    });
    addWidget(combo_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(combo_);
    applying_ = true;
    // Kept apart from changed, so that a new colour or visibility alone doesn't select the row
    // again.
    bool rebuilt = false;
    if (first_ || c_.items != shown_.items) {
      combo_.clear();
      for (std::size_t k = 0; k < c_.items.size(); ++k) combo_.insert(screenText(c_.items[k]), static_cast<int>(k));
      rebuilt = changed = true;
    }
    if ((first_ || rebuilt || c_.listIndex != shown_.listIndex) && c_.listIndex >= 0 &&
        c_.listIndex < static_cast<int>(c_.items.size())) {
      combo_.setCurrentItem(static_cast<std::size_t>(c_.listIndex) + 1);
      changed = true;
    }
    // Compared with the combo box itself and not with shown_, after the selection: setting a row
    // can change the text, and c_.text has the last word. Typed text that readBack hasn't fetched
    // yet is overwritten here, so readBack has to run first.
    if (fromScreen(combo_.getText()) != c_.text) {
      combo_.setText(screenText(c_.text));
      combo_.redraw();
      changed = true;
    }
    if (first_ || c_.readOnly != shown_.readOnly) combo_.setEditable(!c_.readOnly);
    applying_ = false;
    shown_ = c_;
    first_ = false;
    return changed;
  }
  // Typing in the combo box has no callback here, so the text is fetched on request. It is stored
  // without raising an event.
  void readBack() override {
    const std::string typed = fromScreen(combo_.getText());
    if (typed == shown_.text) return;
    c_.text = typed;
    shown_.text = typed;
  }
  finalcut::FWidget* focusWidget() override { return &combo_; }

 private:
  Coloured<finalcut::FComboBox> combo_;
};

class TagListView final : public ColouredView {
 public:
  TagListView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), tags_{&site.widgetParent()} {
    tags_.setGeometry(cell, sizeOf(c));
    // The whole tag set is copied, not just the toggled row; listIndex tells onClick which row it
    // was.
    tags_.onToggle = [this](int index) {
      c_.tagged = tags_.tags();
      c_.listIndex = index;
      shown_.tagged = c_.tagged;
      shown_.listIndex = index;
      site_.raise([this](Form& f) { f.onClick(c_); });
    };
    addWidget(tags_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(tags_);
    // New items carry their tags with them, so tags are compared on their own only when the items
    // stayed the same.
    if (first_ || c_.items != shown_.items) {
      std::vector<FString> items;
      for (const auto& item : c_.items) items.push_back(screenText(item));
      tags_.setItems(items, c_.tagged);
      changed = true;
    } else if (c_.tagged != shown_.tagged) {
      tags_.setTags(c_.tagged);
      changed = true;
    }
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &tags_; }

 private:
  TagList tags_;
};

class TextViewView final : public ColouredView {
 public:
  TextViewView(Control& c, ControlSite& site, FPoint cell) : ColouredView(c, site), text_{&site.widgetParent()} {
    text_.setGeometry(cell, sizeOf(c));
    addWidget(text_);
  }
  bool apply() override {
    bool changed = applyCommon();
    changed |= applyColoursTo(text_);
    // Any changed line rebuilds the whole text and scrolls back to the top, so the reader's
    // position is lost with each change.
    if (first_ || c_.items != shown_.items) {
      text_.clear();
      for (const auto& line : c_.items) text_.append(screenText(line));
      text_.scrollToBegin();
      text_.redraw();
      changed = true;
    }
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &text_; }

 private:
  Coloured<finalcut::FTextView> text_;
};

// Built on ControlView directly, so it compares the colours itself. Unlike applyColoursTo, its
// first pass hands them over even when both are negative.
class ScrollBarView final : public ControlView {
 public:
  ScrollBarView(Control& c, ControlSite& site, FPoint cell) : ControlView(c, site), bar_{&site.widgetParent()} {
    bar_.setGeometry(cell, FSize{static_cast<std::size_t>(std::max(3, c.place.width)), 1});
    bar_.onChange = [this](int v) {
      c_.value = v;
      shown_.value = v;
      site_.raise([this](Form& f) { f.onChange(c_); });
    };
    addWidget(bar_);
  }
  bool apply() override {
    bool changed = applyCommon();
    if (first_ || coloursDiffer(c_, shown_)) bar_.setColours(c_.foreColor, c_.backColor);
    if (first_ || c_.min != shown_.min || c_.max != shown_.max || c_.value != shown_.value ||
        c_.smallChange != shown_.smallChange || c_.largeChange != shown_.largeChange) {
      bar_.setNumbers(c_.min, c_.max, c_.value, c_.smallChange, c_.largeChange);
      changed = true;
    }
    shown_ = c_;
    first_ = false;
    return changed;
  }
  finalcut::FWidget* focusWidget() override { return &bar_; }

 private:
  HScroll bar_;
};

}  // namespace

// Climbs from w through its parents, so a widget nested inside one of this view's widgets counts
// as the view's own. A null w belongs to no view.
bool ControlView::owns(const finalcut::FWidget* w) const {
  for (; w != nullptr; w = w->getParentWidget())
    for (const auto* mine : widgets_)
      if (w == mine) return true;
  return false;
}

bool ControlView::applyCommon() {
  bool changed = false;
  // New widgets count as shown and enabled: the first pass acts only on a control that is hidden
  // or disabled, and later passes act on a difference from shown_.
  if (first_ ? !c_.visible : c_.visible != shown_.visible) {
    for (auto* widget : widgets_) {
      if (c_.visible) {
        widget->show();
      } else {
        widget->hide();
      }
    }
    // Showing or hiding affects the cells around and beneath the widgets too, so the site is asked
    // to redraw.
    site_.requestRedraw();
    changed = true;
  }
  if (first_ ? !c_.enabled : c_.enabled != shown_.enabled) {
    for (auto* widget : widgets_) {
      widget->setEnable(c_.enabled);
      widget->redraw();
    }
    changed = true;
  }
  return changed;
}

// There is no default case; a kind that matches none of the cases gives a null pointer, which the
// caller has to expect.
std::unique_ptr<ControlView> makeControlView(Control& c, ControlSite& site, FPoint cell) {
  switch (c.kind) {
    case Kind::Label:
    case Kind::DataLabel:
      return std::make_unique<LabelView>(c, site, cell);
    case Kind::Button:
      return std::make_unique<ButtonView>(c, site, cell);
    case Kind::TextBox:
      return std::make_unique<TextBoxView>(c, site, cell);
    case Kind::ListBox:
      return std::make_unique<ListBoxView>(c, site, cell);
    case Kind::ComboBox:
      return std::make_unique<ComboBoxView>(c, site, cell);
    case Kind::CheckBox:
      return std::make_unique<ToggleView<finalcut::FCheckBox>>(c, site, cell);
    case Kind::OptionButton:
      return std::make_unique<ToggleView<finalcut::FRadioButton>>(c, site, cell);
    case Kind::Frame:
      return std::make_unique<FrameView>(c, site, cell);
    case Kind::HScrollBar:
      return std::make_unique<ScrollBarView>(c, site, cell);
    case Kind::Gauge:
      return std::make_unique<GaugeView>(c, site, cell);
    case Kind::TagList:
      return std::make_unique<TagListView>(c, site, cell);
    case Kind::TextView:
      return std::make_unique<TextViewView>(c, site, cell);
  }
  return nullptr;
}

}  // namespace quorva::ui::view
