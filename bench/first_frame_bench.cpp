// The editor's start up to its first complete main window, then its end: bench/screen_timing.py
// times it in tmux next to bare_window_bench.
#include "shell/shell.h"
#include "ui/finalcut/terminal_host.h"

int main(int argc, char** argv) {
  quorva::ui::view::TerminalHost host;
  {
    quorva::shell::Shell shell(host);
    shell.start(argc > 1 ? argv[1] : "");
    host.unloadAll();
  }
  return 0;
}
