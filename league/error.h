#pragma once
// The one error type of the league files: its message is fit to show to the user as it stands
// (it names the file and the reason).  Screens show it in a message box; batch commands print it.
#include <stdexcept>
#include <string>

namespace quorva {

class LeagueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorva
