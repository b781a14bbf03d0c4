/*
 * Checks typed text against up to six stored answers. start binds each input field and listens for
 * the end of its editing; each such event runs check over the counted fields, and a match goes
 * through success to over, which locks the fields.
 */
#include "game/puzzles/inputPasword.h"

#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"

using ed::Node;

void inputPasword::describe(ed::ClassBuilder<inputPasword>& c) {
  using P = inputPasword;
  c.field("btnCount", &P::btnCount)
      .field("a1", &P::a1).field("a2", &P::a2).field("a3", &P::a3)
      .field("a4", &P::a4).field("a5", &P::a5).field("a6", &P::a6);
}
ED_REGISTER(inputPasword, "baseGuizi");

ed::Ref<Node>& inputPasword::input(int k) {
  ed::Ref<Node>* inputs[kFields] = {&input1, &input2, &input3, &input4, &input5, &input6};
  return *inputs[k - 1];
}

ed::Ref<ed::InputField>& inputPasword::field(int k) {
  ed::Ref<ed::InputField>* fields[kFields] = {&text1, &text2, &text3, &text4, &text5, &text6};
  return *fields[k - 1];
}

const std::string& inputPasword::answer(int k) const {
  const std::string* answers[kFields] = {&a1, &a2, &a3, &a4, &a5, &a6};
  return *answers[k - 1];
}

void inputPasword::start() {
  baseGuizi::start();
  ed::Ref<inputPasword> self(this);
  for (int k = 1; k <= kFields; ++k) {
    input(k) = node()->find(std::to_string(k));
    Node* in = input(k).get();
    if (!in) continue;
    field(k) = in->getComponent<ed::InputField>();
    // The event name makes this fire when editing ends, so half-typed text is not compared.
    NewEventInterface::AddOnEvent(in, [self](Node* edited) {
      if (auto* live = self.get()) live->EditEnd(edited);
    }, "onEditEnd");
  }
}

void inputPasword::EditEnd(Node*) {
  if (check()) success();
}

bool inputPasword::check() {
  // Without this a count of 0 would pass as solved, and one above kFields would index past the
  // tables in field and answer.
  if (btnCount < 1 || btnCount > kFields) return false;
  for (int k = 1; k <= btnCount; ++k) {
    ed::InputField* f = field(k).get();
    // Compared as text, not as numbers: "07" does not match "7".
    if (!f || f->text() != answer(k)) return false;
  }
  return true;
}

void inputPasword::success() {
  // The typed text stays in place, so finishing another edit with the fields still matching tries
  // again.
  if (!GetCanOp()) return;
  SolvedChime::play();
  onOpen();
  isOver = true;
  over();
}

void inputPasword::over() {
  for (int k = 1; k <= kFields; ++k)
    if (ed::InputField* f = field(k).get()) f->setInteractable(false);
}
