/*
 * Turns a directory and a file name into one path.
 */
#include "ui/host.h"

namespace quorva::ui {

std::string joinPath(std::string_view directory, std::string_view fileName) {
  // An empty directory yields the bare name, not "/name".
  if (directory.empty()) return std::string(fileName);
  std::string out(directory);
  if (out.empty() || out.back() != '/') out += '/';
  out += fileName;
  return out;
}

}  // namespace quorva::ui
