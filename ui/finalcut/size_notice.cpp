/*
 * Covers the terminal with a blue window of three centred lines that give the current size and the
 * size needed; fit() supplies the geometry from the desktop size, and draw() reads the same
 * numbers afresh at each repaint.
 */
#include "ui/finalcut/size_notice.h"

#include <string>
#include <vector>

namespace quorva::ui::view {

using finalcut::FPoint;
using finalcut::FSize;
using finalcut::FString;

bool terminalIsLargeEnough() {
  const auto& out = finalcut::FVTerm::getFOutput();
  return static_cast<int>(out->getColumnNumber()) >= ScreenWidth &&
         static_cast<int>(out->getLineNumber()) >= ScreenHeight;
}

SizeNotice::SizeNotice(finalcut::FWidget* parent) : FWindow{parent} {
  setAlwaysOnTop();
  ignorePadding();
  fit();
}

void SizeNotice::fit() {
  setGeometry(FPoint{1, 1}, FSize{getDesktopWidth(), getDesktopHeight()}, false);
}

// The geometry is renewed before the base class adjusts, so the base works with the new terminal
// size.
void SizeNotice::adjustSize() {
  fit();
  FWindow::adjustSize();
}

void SizeNotice::draw() {
  setColor(finalcut::FColor::White, finalcut::FColor::Blue);
  clearArea();
  const std::size_t w = getWidth();
  const std::vector<std::string> lines = {
      "The terminal is " + std::to_string(getDesktopWidth()) + " x " + std::to_string(getDesktopHeight()) + ".",
      "QUORVA-PRO needs at least " + std::to_string(ScreenWidth) + " x " + std::to_string(ScreenHeight) + ":",
      "please enlarge the terminal.",
  };
  const int top = std::max(1, static_cast<int>(getHeight()) / 2 - 1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    FString text{lines[k]};
    // Clipping first keeps w - length from wrapping below zero: 28 characters in 60 columns start
    // at column 17.
    if (text.getLength() > w) text = text.left(w);
    const int left = 1 + static_cast<int>(w - text.getLength()) / 2;
    print() << FPoint{left, top + static_cast<int>(k)} << text;
  }
}

}  // namespace quorva::ui::view
