#pragma once
// The request to enlarge a terminal smaller than the 80 x 25 screen: it covers the whole terminal
// while it is too small, and the program goes on where it was once it is large enough.
#include <final/final.h>

namespace quorva::ui::view {

inline constexpr int ScreenWidth = 80;
inline constexpr int ScreenHeight = 25;

class SizeNotice final : public finalcut::FWindow {
 public:
  explicit SizeNotice(finalcut::FWidget* parent);
  // Fits the notice to the terminal's size.
  void fit();

 protected:
  void draw() override;
  void adjustSize() override;
};

// Whether the terminal holds the whole screen.
bool terminalIsLargeEnough();

}  // namespace quorva::ui::view
