#include "ui/finalcut/application.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "ui/finalcut/theme.h"

namespace quorva::ui::view {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void onSignal(int s) { receivedSignal = s; }

// FINAL CUT reads its own options from argv; the program's own arguments are not for it.
int fakeArgc = 1;
char programName[] = "quorva";
char* fakeArgv[] = {programName, nullptr};

}  // namespace

void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
  }
}

Application::Application(LoopHooks& hooks) : FApplication{fakeArgc, fakeArgv}, hooks_(hooks) {
  auto& options = finalcut::FStartOptions::getInstance();
  options.terminal_data_request = false;  // xterm's font and title queries: 300 ms unanswered in tmux
  options.color_change = false;           // the terminal's own 16 colours are the text screen's
  setColorTheme<Theme>();
  // The idle keyboard poll sleeps this long (FINAL CUT's default, 100 ms, delays every key).
  finalcut::FKeyboard::setReadBlockingTime(5000);
}

Application::~Application() = default;

void Application::terminalReady() {
  if (ready_) return;
  ready_ = true;
  auto& keyboard = finalcut::FKeyboard::getInstance();
  keyboard.setPressCommand(finalcut::FKeyboardCommand{[this] { hooks_.keyPressed(); }});
  keyboard.setEscPressedCommand(finalcut::FKeyboardCommand{[this] { hooks_.escapePressed(); }});
  // After FINAL CUT installed its own handlers (which abort): ours only ask the loop to quit.
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(s, &sa, nullptr);
}

int Application::run() {
  exec();
  return receivedSignal != 0 ? 128 + receivedSignal : 0;
}

int Application::signalReceived() { return receivedSignal; }

void Application::processExternalUserEvent() {
  if (receivedSignal != 0 && !isQuit()) quit();
  hooks_.idle();
}

void Application::onResize(finalcut::FResizeEvent* ev) {
  FApplication::onResize(ev);
  hooks_.resized();
}

}  // namespace quorva::ui::view
