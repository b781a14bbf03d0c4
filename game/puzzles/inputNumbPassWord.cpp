/*
 * Runs a lock of up to six digit wheels. start binds the wheels and their labels, Click turns the
 * tapped wheel and then has check compare the labels with the answers, and success completes the
 * puzzle. The label texts are the only record of the current digits.
 */
#include "game/puzzles/inputNumbPassWord.h"

#include "engine/log/Log.h"
#include "game/puzzles/PuzzleOverlay.h"
#include "game/puzzles/PuzzleSteps.h"
#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void inputNumbPassWord::describe(ed::ClassBuilder<inputNumbPassWord>& c) {
  using P = inputNumbPassWord;
  c.field("btnCount", &P::btnCount)
      .field("a1", &P::a1).field("a2", &P::a2).field("a3", &P::a3)
      .field("a4", &P::a4).field("a5", &P::a5).field("a6", &P::a6);
}
ED_REGISTER(inputNumbPassWord, "baseGuizi");

// k is 1-based like the node names, and wheel, digit and answer do not check it: callers must stay
// within 1 to kWheels.
ed::Ref<Node>& inputNumbPassWord::wheel(int k) {
  ed::Ref<Node>* wheels[kWheels] = {&btn1, &btn2, &btn3, &btn4, &btn5, &btn6};
  return *wheels[k - 1];
}

ed::Ref<ed::Text>& inputNumbPassWord::digit(int k) {
  ed::Ref<ed::Text>* texts[kWheels] = {&text1, &text2, &text3, &text4, &text5, &text6};
  return *texts[k - 1];
}

const std::string& inputNumbPassWord::answer(int k) const {
  const std::string* answers[kWheels] = {&a1, &a2, &a3, &a4, &a5, &a6};
  return *answers[k - 1];
}

void inputNumbPassWord::onEnable() { PuzzleOverlay::show(*this); }

void inputNumbPassWord::start() {
  baseGuizi::start();
  ed::Ref<inputNumbPassWord> self(this);
  for (int k = 1; k <= kWheels; ++k) {
    wheel(k) = node()->find(std::to_string(k));
    Node* w = wheel(k).get();
    // A missing wheel leaves its refs empty, which does no harm beyond btnCount; among the counted
    // wheels, check takes an empty label as a mismatch.
    if (!w) continue;
    if (Node* label = w->find("Text")) digit(k) = label->getComponent<ed::Text>();
    NewEventInterface::AddOnEvent(w, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
  }
  Mask = node();
  NewEventInterface::AddOnEvent(node(), [self](Node* tapped) {
    if (auto* live = self.get()) live->Click1(tapped);
  });
}

void inputNumbPassWord::Click(Node* tr) {
  if (isOver || !tr) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  for (int k = 1; k <= kWheels; ++k)
    if (wheel(k).get() == tr)
      if (ed::Text* label = digit(k).get()) label->text = PuzzleSteps::nextWheelDigit(label->text);
  if (check()) success();
}

void inputNumbPassWord::Click1(Node* tr) {
  if (tr && tr == Mask.get()) PuzzleOverlay::close(*this);
}

bool inputNumbPassWord::check() {
  // A count of 0 would skip the loop and pass as solved, and one above kWheels would index past
  // the tables.
  if (btnCount < 1 || btnCount > kWheels) return false;
  // With btnCount 3 and answers 4, 0, 7, wheels 4 to 6 may show anything.
  for (int k = 1; k <= btnCount; ++k) {
    ed::Text* label = digit(k).get();
    if (!label || label->text != answer(k)) return false;
  }
  return true;
}

void inputNumbPassWord::success() {
  // isOver stays false here, so the next tap that leaves the counted wheels matching tries again.
  if (!GetCanOp()) {
    ed::Log::info("1212");
    return;
  }
  SolvedChime::play();
  onOpen();
  isOver = true;
}
