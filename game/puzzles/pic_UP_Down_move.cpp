#include "game/puzzles/pic_UP_Down_move.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/puzzles/PuzzleSteps.h"
#include "game/services/EventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kSlideSeconds = 0.3f;
}

void pic_UP_Down_move::describe(ed::ClassBuilder<pic_UP_Down_move>& c) {
  using P = pic_UP_Down_move;
  c.field("btnCount", &P::btnCount)
      .field("levelCount", &P::levelCount)
      .field("lock1", &P::lock1).field("lock2", &P::lock2).field("lock3", &P::lock3).field("lock4", &P::lock4)
      .field("targetPos1", &P::targetPos1).field("targetPos2", &P::targetPos2)
      .field("targetPos3", &P::targetPos3).field("targetPos4", &P::targetPos4)
      .field("ans1", &P::ans1).field("ans2", &P::ans2).field("ans3", &P::ans3).field("ans4", &P::ans4)
      .handler("Click1", &P::Click1);
}
ED_REGISTER(pic_UP_Down_move, "baseGuizi");

ed::Ref<Node>& pic_UP_Down_move::bar(int k) {
  ed::Ref<Node>* bars[kBars] = {&item_btn1, &item_btn2, &item_btn3, &item_btn4};
  return *bars[k - 1];
}

int& pic_UP_Down_move::lock(int k) {
  int* locks[kBars] = {&lock1, &lock2, &lock3, &lock4};
  return *locks[k - 1];
}

bool& pic_UP_Down_move::up(int k) {
  bool* ups[kBars] = {&up1, &up2, &up3, &up4};
  return *ups[k - 1];
}

int pic_UP_Down_move::answer(int k) const {
  const int answers[kBars] = {ans1, ans2, ans3, ans4};
  return answers[k - 1];
}

float pic_UP_Down_move::stopPosition(int index) const {
  const float stops[4] = {targetPos1, targetPos2, targetPos3, targetPos4};
  return index >= 0 && index < 4 ? stops[index] : 0.0f;
}

int pic_UP_Down_move::barIndex(const Node* go) {
  for (int k = 1; k <= kBars; ++k)
    if (go && bar(k).get() == go) return k;
  return 0;
}

// Setting up moves every bar to its start stop, one by one; a start that already reads as the
// answer completes at once and leaves the later bars where the template put them.
void pic_UP_Down_move::start() {
  baseGuizi::start();
  for (int k = 1; k <= kBars; ++k) bar(k) = node()->find("op/" + std::to_string(k));
  for (int k = 1; k <= kBars; ++k) {
    Node* b = bar(k).get();
    if (!b) continue;
    EventInterface::AddOnEvent(b, node(), "Click1", "onClick");
    changePassWord(b, lock(k));
  }
}

void pic_UP_Down_move::Click1(Node* go) {
  int k = barIndex(go);
  if (k == 0) return;
  PuzzleSteps::Bar next = PuzzleSteps::nextBarStop({lock(k), up(k)}, levelCount);
  lock(k) = next.index;
  up(k) = next.up;
  changePassWord(go, lock(k));
}

void pic_UP_Down_move::changePassWord(Node* go, int numb) {
  if (isOpen || !go) return;
  world().tweens().killAll(go);
  world().tweens().moveY(go, stopPosition(numb), kSlideSeconds).setOwner(this);
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (!solved()) return;
  onOpen();
  isOpen = true;
}

bool pic_UP_Down_move::solved() {
  if (btnCount < 1 || btnCount > kBars) return false;
  for (int k = 1; k <= btnCount; ++k)
    if (lock(k) != answer(k)) return false;
  return true;
}
