#pragma once
// The typed-code puzzle: text input fields "1" … "6" typed with the device keyboard. Whenever the
// player finishes editing a field, the first btnCount fields are compared with a1 … aN exactly;
// a match completes through the base's recipe once the preconditions hold, and then no field
// takes any more typing.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/ui/InputField.h"
#include "game/rooms/baseGuizi.h"

class inputPasword : public baseGuizi {
  ED_COMPONENT(inputPasword)

 public:
  static void describe(ed::ClassBuilder<inputPasword>& c);

  ed::Ref<ed::Node> input1, input2, input3, input4, input5, input6;  // the fields "1" … "6"
  ed::Ref<ed::InputField> text1, text2, text3, text4, text5, text6;
  int btnCount = 0;  // fields that count (1 … 6)
  std::string a1, a2, a3, a4, a5, a6;  // template: the text each field must hold
  bool isOver = false;

  void start() override;
  void EditEnd(ed::Node* tr);
  bool check();
  void success();
  void over();

 private:
  static constexpr int kFields = 6;
  ed::Ref<ed::Node>& input(int k);
  ed::Ref<ed::InputField>& field(int k);
  const std::string& answer(int k) const;
};
