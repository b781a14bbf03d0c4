/*
 * Feeds digit-key taps into a TapSequence and completes the puzzle when the sequence ends. start
 * loads the answer and wires the backdrop; from then on Click1 turns a key's name into a digit and
 * passes it to check, which taps st and sets isOver on success.
 */
#include "game/puzzles/click_by_one_by.h"

#include "engine/log/Log.h"
#include "game/puzzles/PuzzleOverlay.h"
#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void click_by_one_by::describe(ed::ClassBuilder<click_by_one_by>& c) {
  c.field("Answerstr", &click_by_one_by::Answerstr).handler("Click1", &click_by_one_by::Click1);
}
ED_REGISTER(click_by_one_by, "baseGuizi");

// The place in the sequence lives as long as the node: closing and opening the keypad again does
// not make a player who got half way start over.
void click_by_one_by::onEnable() { PuzzleOverlay::show(*this); }

void click_by_one_by::start() {
  baseGuizi::start();
  if (!Answerstr.empty()) st.setAnswer(Answerstr);
  Mask = node();
  ed::Ref<click_by_one_by> self(this);
  NewEventInterface::AddOnEvent(node(), [self](Node* tapped) {
    if (auto* live = self.get()) live->Click2(tapped);
  });
}

void click_by_one_by::Click1(Node* go) {
  if (isOver || !go) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  const std::string& name = go->name();
  // Keys are told apart by node name: "7" gives '7' - '0' = 7, while a name such as "10" is
  // dropped here, after the click sound has played.
  if (name.size() != 1 || name[0] < '0' || name[0] > '9') return;
  check(name[0] - '0');
}

bool click_by_one_by::check(int numb) {
  TapSequence::Result result = st.tap(numb);
  if (result != TapSequence::Result::Completed) return result == TapSequence::Result::Advanced;
  ed::Log::info("11");
  if (GetCanOp()) {
    SolvedChime::play();
    onOpen();
    // From here on Click1 returns at once, so later key taps neither sound nor reach st.
    isOver = true;
  }
  return false;
}

void click_by_one_by::Click2(Node* tr) {
  if (tr && tr == Mask.get()) PuzzleOverlay::close(*this);
}
