#pragma once
// The program's colours: the 16 colours of the text screen, black on light grey forms with cyan
// buttons and fields, as every FINAL CUT widget draws them unless a control sets its own.
#include <final/final.h>

namespace quorva::ui::view {

class Theme final : public finalcut::FWidgetColors {
 public:
  Theme() { Theme::setColorTheme(); }
  finalcut::FString getClassName() const override { return "QuorvaTheme"; }
  void setColorTheme() override;
};

// A control's colour 0 to 15 (the text screen's palette order).
finalcut::FColor screenColour(int colour);

}  // namespace quorva::ui::view
