#pragma once
// Mixed into a component that takes typed text while its node is the selected one (the input
// field). The event system hands it what the platform's text input produced: committed text,
// the IME's composition in progress, and the few editing keys.
#include <string>

namespace ed {

enum class EditKey { Backspace, Delete, Return, Escape, Left, Right, Home, End };

class TextInputReceiver {
 public:
  virtual ~TextInputReceiver() = default;
  // False while the receiver does not want text (not interactable).
  virtual bool wantsTextInput() const = 0;
  virtual void onTextInput(const std::string& utf8) = 0;
  // COMPOSITION is shown in place until it is committed or cancelled (empty).
  virtual void onTextEditing(const std::string& composition, int cursor) = 0;
  virtual void onEditKey(EditKey key) = 0;
};

}  // namespace ed
