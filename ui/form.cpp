/*
 * Looks up a form's controls by a linear scan on name and index; a miss throws instead of
 * returning null.
 */
#include "ui/form.h"

#include <stdexcept>

namespace quorva::ui {

Control& Form::control(std::string_view n, int i) {
  for (auto& c : controls_)
    if (c.is(n, i)) return c;
  throw std::logic_error("form " + name_ + " has no control " + std::string(n) + "(" + std::to_string(i) + ")");
}

const Control& Form::control(std::string_view n, int i) const {
  return const_cast<Form*>(this)->control(n, i);  // NOLINT: same lookup
}

}  // namespace quorva::ui
