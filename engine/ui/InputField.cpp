/*
 * Turns focus, typing and edit keys into a text value and its label. Clicks and selection lead to
 * activate(), while deselection, Return, Escape and disabling lead to deactivate(). Typed text
 * passes through filtered() and then setText(), which applies the limit and calls the listeners.
 * showText() is where the label and the placeholder are brought in line with the state.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace ed {

void InputField::describe(ClassBuilder<InputField>& c) {
  c.field("text", &InputField::text_)
      .field("characterLimit", &InputField::characterLimit_)
      .field("contentType", &InputField::contentType_)
      .field("textComponent", &InputField::textComponent_)
      .field("placeholder", &InputField::placeholder_);
}
ED_REGISTER(InputField, "Selectable");

void InputField::start() { showText(); }

void InputField::update() {
  // The caret shows in the first half of each second of world time: at 3.2 it is on, at 3.7 off.
  // The label is rewritten only when this flips.
  bool caret = focused_ && std::fmod(world().time().now(), 1.0) < 0.5;
  if (caret == caretShown_) return;
  caretShown_ = caret;
  showText();
}

void InputField::setText(const std::string& text) {
  std::string next = Utf8::sanitized(text);
  if (characterLimit_ > 0) {
    auto cps = Utf8::decode(next);
    // Cuts by code point, so a multi-byte character is never split; a limit of 4 turns "12345"
    // into "1234".
    if (cps.size() > size_t(characterLimit_)) cps.resize(characterLimit_), next = Utf8::encode(cps);
  }
  bool changed = next != text_;
  text_ = std::move(next);
  showText();
  // Runs last, so a listener that reads text() or the label finds the new value. Setting an equal
  // text calls no listener, which also ends the recursion when a listener sets the same text
  // again.
  if (changed) changed_(text_);
}

std::string InputField::displayedText() const { return text_ + composition_; }

void InputField::activate() {
  if (!isInteractable()) return;
  if (auto* events = world().service<EventSystem>(); events && events->selected() != node()) events->setSelected(node());
  focused_ = true;
}

void InputField::deactivate() {
  // Several paths can end the same edit; this check lets the end-edit listeners run once per
  // focus. The flag is cleared before they run, so a nested call returns here.
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  showText();
  endEdit_(text_);
}

uint32_t InputField::pointerEvents() const { return Selectable::pointerEvents() | kPointerClick | kSelect | kDeselect; }

void InputField::onPointerClick(const PointerEvent&) { activate(); }
void InputField::onSelect(const PointerEvent&) { activate(); }
void InputField::onDeselect(const PointerEvent&) { deactivate(); }

void InputField::onDisable() {
  deactivate();
  Selectable::onDisable();
}

bool InputField::wantsTextInput() const { return focused_ && isInteractable(); }

void InputField::onTextInput(const std::string& utf8) {
  if (!wantsTextInput()) return;
  // The committed text replaces the composition; left in place, it would be shown a second time
  // behind the new text.
  composition_.clear();
  setText(text_ + filtered(utf8));
}

void InputField::onTextEditing(const std::string& composition, int) {
  if (!wantsTextInput()) return;
  composition_ = Utf8::sanitized(composition);
  showText();
}

void InputField::onEditKey(EditKey key) {
  if (!wantsTextInput()) return;
  switch (key) {
    case EditKey::Backspace: {
      std::string shorter = text_;
      Utf8::popBack(shorter);
      setText(shorter);
      break;
    }
    case EditKey::Return:
    case EditKey::Escape:
      deactivate();
      break;
    default:  // one line, the caret stays at the end
      break;
  }
}

// Keeps only the characters the content type allows.
std::string InputField::filtered(const std::string& typed) const {
  std::string out;
  for (char32_t cp : Utf8::decode(typed)) {
    bool ascii = cp < 0x80;
    bool digit = ascii && std::isdigit(int(cp));
    // A minus is kept only as the very first character: "-5" typed into an empty field stays,
    // typed after "1" it becomes "5". A content type not named here falls to the last case, which
    // drops just control characters. Text given to setText() directly is not filtered.
    bool keep = contentType_ == "IntegerNumber"   ? digit || (cp == '-' && text_.empty() && out.empty())
                : contentType_ == "DecimalNumber" ? digit || cp == '.' || (cp == '-' && text_.empty() && out.empty())
                : contentType_ == "Alphanumeric"  ? ascii && std::isalnum(int(cp))
                                                  : cp >= 0x20 && cp != 0x7f;
    if (keep) Utf8::append(out, cp);
  }
  return out;
}

void InputField::showText() {
  // Hides the caret at once when focus is lost. It is never switched on here; update() does that.
  caretShown_ = caretShown_ && focused_;
  if (Text* t = textComponent_.get()) t->text = displayedText() + (caretShown_ ? "|" : "");
  if (Node* p = placeholder_.get()) p->setActive(text_.empty() && composition_.empty());
}

}  // namespace ed
