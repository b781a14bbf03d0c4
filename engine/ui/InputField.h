#pragma once
// A one-line text input. A tap focuses it (the platform opens its text input and IME; the
// composition in progress is shown in place); Return, a tap elsewhere or deactivate() ends the
// editing and calls the end-edit listeners with the text. Typing changes text() and calls the
// value-changed listeners. While focused a caret blinks after the text. Not interactable: taps
// do not focus it and typing is ignored.
//
// Template: { "type": "InputField", "text": "", "interactable": true, "characterLimit": 4,
//             "contentType": "IntegerNumber", "textComponent": "Text",
//             "placeholder": "Placeholder" }
// contentType: Standard, IntegerNumber, DecimalNumber, Alphanumeric.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/TextInputReceiver.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace ed {

class Node;
class Text;

class InputField : public Selectable, public TextInputReceiver {
  ED_COMPONENT(InputField)
 public:
  const std::string& text() const { return text_; }
  void setText(const std::string& text);  // calls the value-changed listeners, not end-edit
  bool isFocused() const { return focused_; }
  void activate();    // focus as if tapped
  void deactivate();  // end editing (end-edit listeners run when it was focused)

  int addEndEditListener(std::function<void(const std::string&)> listener) { return endEdit_.add(std::move(listener)); }
  bool removeEndEditListener(int id) { return endEdit_.remove(id); }
  void removeAllEndEditListeners() { endEdit_.clear(); }
  size_t endEditListenerCount() const { return endEdit_.size(); }
  int addValueChangedListener(std::function<void(const std::string&)> listener) { return changed_.add(std::move(listener)); }
  bool removeValueChangedListener(int id) { return changed_.remove(id); }
  void removeAllValueChangedListeners() { changed_.clear(); }

  // What the text is now with the composition in progress (the label also shows the caret).
  std::string displayedText() const;

  uint32_t pointerEvents() const override;
  void onPointerClick(const PointerEvent& e) override;
  void onSelect(const PointerEvent& e) override;
  void onDeselect(const PointerEvent& e) override;
  bool wantsTextInput() const override;
  void onTextInput(const std::string& utf8) override;
  void onTextEditing(const std::string& composition, int cursor) override;
  void onEditKey(EditKey key) override;
  void start() override;
  void update() override;
  void onDisable() override;

  static void describe(ClassBuilder<InputField>& c);

 private:
  std::string filtered(const std::string& typed) const;
  void showText();

  std::string text_;
  int characterLimit_ = 0;  // 0: no limit (in characters, not bytes)
  std::string contentType_ = "Standard";
  Ref<Text> textComponent_;
  Ref<Node> placeholder_;
  bool focused_ = false;
  bool caretShown_ = false;  // blinks while focused
  std::string composition_;
  ListenerList<const std::string&> endEdit_;
  ListenerList<const std::string&> changed_;
};

}  // namespace ed
