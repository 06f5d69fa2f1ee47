#pragma once
// FINAL CUT set up for this program: a UTF-8 locale, the program's colours, no terminal queries
// that tmux and xterm leave unanswered, a keyboard that answers within a few milliseconds, and an
// orderly end on SIGINT, SIGTERM and SIGHUP (the loop quits, so every destructor runs and the
// terminal is restored).  Keys and idle passes go to the host (LoopHooks), which decides what a
// key does before FINAL CUT sees it.
#include <final/final.h>

#include <csignal>

namespace quorva::ui::view {

class LoopHooks {
 public:
  virtual ~LoopHooks() = default;
  virtual void keyPressed() = 0;      // FKeyboard::getInstance().getKey() is the key
  virtual void escapePressed() = 0;   // a lone Escape
  virtual void idle() = 0;            // every pass of every event loop
  virtual void resized() = 0;         // the terminal changed its size
};

class Application final : public finalcut::FApplication {
 public:
  explicit Application(LoopHooks& hooks);
  ~Application() override;

  // Once the first window is on the screen (the terminal is set up by then): takes over the
  // keyboard and the signals from FINAL CUT.
  void terminalReady();
  // Runs the event loop until quit; returns 0, or 128 + the signal that ended the program.
  int run();
  static int signalReceived();

 protected:
  void processExternalUserEvent() override;
  void onResize(finalcut::FResizeEvent* ev) override;

 private:
  LoopHooks& hooks_;
  bool ready_ = false;
};

// Sets a UTF-8 locale for FINAL CUT (which otherwise falls back to ASCII line drawing and reads
// typed UTF-8 byte by byte): the user's locale when it is UTF-8, else C.UTF-8.
void useUtf8Locale();

}  // namespace quorva::ui::view
