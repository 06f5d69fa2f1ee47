/*
 * Runs the progress window: a title, a label and a gauge that the setters change and then ask the
 * host to redraw. open starts from the design texts and a gauge at 0 in a range of 0 to 100; close
 * unloads the window and restores that design, so nothing set for one run carries into the next.
 * open_ records whether the window is up and guards both ends.
 */
#include "shell/plswait.h"

#include <algorithm>
#include <climits>

namespace quorva::shell {

namespace {

constexpr const char* DesignTitle = "System Message";
constexpr const char* DesignLabel = "System Processing, Please Wait";

// The gauge holds ints; a league file would have to be 200 GB to reach the limit.
int gaugeNumber(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

Plswait::Plswait(ui::Host& host) : Form("Plswait", DesignTitle, {8, 20, 8, 42}), host_(host) {
  ui::Control label;
  label.name = "Label1";
  label.kind = ui::Kind::DataLabel;
  label.place = {1, 1, 1, 37};
  label_ = &add(label);
  ui::Control gauge;
  gauge.name = "Gage";
  gauge.kind = ui::Kind::Gauge;
  gauge.place = {3, 1, 3, 37};
  gauge_ = &add(gauge);
  loadDesign();
}

void Plswait::loadDesign() {
  title = DesignTitle;
  label_->caption = DesignLabel;
  gauge_->min = 0;
  gauge_->max = 100;
  gauge_->value = 0;
}

void Plswait::open() {
  // Opening while already open unloads the earlier showing before the design values are restored.
  if (open_) host_.unload(*this);
  loadDesign();
  open_ = true;
  host_.show(*this);
  host_.refresh();
}

void Plswait::setTitle(const std::string& t) {
  title = t;
  host_.refresh();
}

void Plswait::setLabel(const std::string& text) {
  label_->caption = text;
  host_.refresh();
}

void Plswait::setMaximum(long long maximum) {
  gauge_->max = gaugeNumber(maximum);
  host_.refresh();
}

void Plswait::setMinimum(long long minimum) {
  gauge_->min = gaugeNumber(minimum);
  host_.refresh();
}

void Plswait::setValue(long long value) {
  gauge_->value = gaugeNumber(value);
  host_.refresh();
}

void Plswait::close() {
  // A second close, or one without an open, does nothing.
  if (!open_) return;
  open_ = false;
  host_.unload(*this);
  loadDesign();
}

}  // namespace quorva::shell
