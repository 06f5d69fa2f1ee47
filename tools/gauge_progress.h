#pragma once
// How a long league-wide computation drives a progress gauge without knowing the window: it
// gives the gauge's maximum and minimum first, then each new value.  Either function may be
// empty (no gauge).
#include <functional>

namespace quorva::tools {

struct GaugeProgress {
  std::function<void(long long maximum, long long minimum)> start;
  std::function<void(long long value)> step;

  void begin(long long maximum, long long minimum) const {
    if (start) start(maximum, minimum);
  }
  void advance(long long value) const {
    if (step) step(value);
  }
};

}  // namespace quorva::tools
