#pragma once
// The shared progress window "Plswait": a label and the gauge `Gage`.  A long operation opens it,
// sets the gauge's maximum, then its minimum, then advances the value, and closes it; each
// opening starts from the design values (title "System Message", the label's text).
//
// Every change asks the host to refresh, and the host draws only when the gauge's visible fill
// (or a text) changed, so a caller may set the value as often as it likes.
#include "shell/screens.h"
#include "ui/form.h"
#include "ui/host.h"

namespace quorva::shell {

class Plswait final : public ui::Form, public ProgressWindow {
 public:
  explicit Plswait(ui::Host& host);

  // --- ProgressWindow ---
  void open() override;
  void setTitle(const std::string& title) override;
  void setLabel(const std::string& text) override;
  void setMaximum(long long maximum) override;
  void setMinimum(long long minimum) override;
  void setValue(long long value) override;
  void close() override;

  bool isOpen() const { return open_; }
  ui::Control& label() { return *label_; }
  ui::Control& gauge() { return *gauge_; }

 private:
  void loadDesign();
  ui::Host& host_;
  ui::Control* label_;
  ui::Control* gauge_;
  bool open_ = false;
};

}  // namespace quorva::shell
