// FIXME: the editor's screens are not built yet; this entry point only says so.
#include <iostream>

#include "app/commands.h"

namespace quorva::app {

int runEditor(const std::string&) {
  std::cerr << "quorva: the editor's screens are not built yet; see quorva --help for the batch commands\n";
  return 1;
}

}  // namespace quorva::app
