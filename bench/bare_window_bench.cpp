// A bare FINAL CUT window of the editor's size (80 x 25), shown once: the yardstick for the
// editor's first frame (bench/screen_timing.py).
#include <final/final.h>

int main(int argc, char* argv[]) {
  finalcut::FApplication app{argc, argv};
  finalcut::FDialog window{&app};
  window.setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{80, 25}, false);
  window.setShadow(false);
  finalcut::FWidget::setMainWidget(&window);
  window.show();
  return 0;
}
