/*
 * Drives forms without a terminal by calling their event handlers directly, inside the test's own
 * call. Click, select and type move the focus, update the control and raise its events, then
 * honour a focus request a handler left on the form. Dialogs are recorded first and then answered
 * from queues; one without an answer throws std::logic_error.
 */
#include "ui/scripted_host.h"

#include <algorithm>
#include <stdexcept>

#include "league/text.h"

namespace quorva::ui {

void ScriptedHost::show(Form& form) {
  events.push_back("show " + form.name());
  if (!isShown(form)) shown_.push_back(&form);
}

void ScriptedHost::showModal(Form& form) {
  events.push_back("modal " + form.name());
  if (!isShown(form)) shown_.push_back(&form);
  auto it = modalScripts.find(form.name());
  if (it == modalScripts.end()) throw std::logic_error("no script for the modal form " + form.name());
  it->second(form);
  if (isShown(form)) throw std::logic_error("the modal form " + form.name() + " was left shown");
}

void ScriptedHost::hide(Form& form) {
  events.push_back("hide " + form.name());
  std::erase(shown_, &form);
}

void ScriptedHost::unload(Form& form) {
  events.push_back("unload " + form.name());
  std::erase(shown_, &form);
  if (focused != nullptr) {
    // The owner may destroy the form after this, so a pointer into its controls must not remain.
    for (auto& c : form.controls())
      if (&c == focused) focused = nullptr;
  }
}

bool ScriptedHost::isShown(const Form& form) const {
  return std::find(shown_.begin(), shown_.end(), &form) != shown_.end();
}

void ScriptedHost::message(std::string_view text, const Title& title) {
  messages.push_back({std::string(text), title, false});
}

bool ScriptedHost::ask(std::string_view text, const Title& title) {
  messages.push_back({std::string(text), title, true});
  if (answers.empty()) throw std::logic_error("unexpected question: " + std::string(text));
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<FileChoice> ScriptedHost::fileOpen(const FileRequest& request) {
  fileRequests.push_back(request);
  if (fileAnswers.empty()) throw std::logic_error("unexpected file dialog: " + request.title);
  auto a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

// Open and save share one answer queue, so a test must queue the answers in call order.
std::optional<FileChoice> ScriptedHost::fileSave(const FileRequest& request) { return fileOpen(request); }

void ScriptedHost::applyFocusRequest(Form& form) {
  if (Control* c = form.takeFocusRequest()) focus(form, *c);
}

void ScriptedHost::focus(Form& form, Control& c) {
  if (focused == &c) return;
  if (focused != nullptr) {
    Control* old = focused;
    // Cleared first, so a nested focus() from the handler does not raise LostFocus for the old
    // control again.
    focused = nullptr;
    form.onLostFocus(*old);
  }
  focused = &c;
  form.onGotFocus(c);
  // Recurses through focus() until a handler asks for nothing or for the control already focused.
  applyFocusRequest(form);
}

void ScriptedHost::click(Form& form, Control& c) {
  if (!c.enabled || !c.visible) throw std::logic_error("click on a control the user cannot reach: " + c.name);
  if (c.tabOrder >= 0) focus(form, c);
  if (c.kind == Kind::CheckBox) c.value = c.value ? 0 : 1;
  if (c.kind == Kind::OptionButton) {  // one chosen per frame (or per form)
    // Clears c as well: with values 0, 1, 0 a click on the third gives 0, 0, 0 and then 0, 0, 1.
    for (auto& other : form.controls())
      if (other.kind == Kind::OptionButton && other.frame == c.frame) other.value = 0;
    c.value = 1;
  }
  form.onClick(c);
  applyFocusRequest(form);
}

void ScriptedHost::dblClick(Form& form, Control& c) {
  form.onDblClick(c);
  applyFocusRequest(form);
}

void ScriptedHost::type(Form& form, Control& c, std::u32string_view keys) {
  if (focused != &c) focus(form, c);
  for (char32_t k : keys) {
    if (!form.onKeyPress(c, k)) continue;
    if (c.readOnly) continue;
    if (k == KeyBackspace) {
      auto t = decodeUtf8(c.text);
      if (t.empty()) continue;
      t.pop_back();
      c.text = encodeUtf8(t);
    } else if (k >= 0x20 && k != KeyDelete) {
      // With maxLength 3 and the text "100", a fourth digit is dropped and raises no Change.
      if (c.maxLength > 0 && static_cast<int>(decodeUtf8(c.text).size()) >= c.maxLength) continue;
      c.text += encodeUtf8(k);
    } else {
      continue;
    }
    form.onChange(c);
  }
  // A focus request waits until the last key is handled, so the remaining keys still go to c.
  applyFocusRequest(form);
}

void ScriptedHost::select(Form& form, Control& c, int index) {
  if (c.tabOrder >= 0) focus(form, c);
  c.listIndex = index;
  form.onClick(c);
  applyFocusRequest(form);
}

}  // namespace quorva::ui
