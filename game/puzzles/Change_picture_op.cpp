/*
 * Runs a lock made of picture slots. start() finds the slots, copies the start pictures into the
 * lock values and lets init() attach the taps and draw. A tap goes through Click1, which advances
 * the slot's lock value, to changePassWord, which shows that picture and tests for the solution.
 * The lock values are the state that solved() compares; the child nodes only display them.
 */
#include "game/puzzles/Change_picture_op.h"

#include "game/puzzles/PuzzleSteps.h"
#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void Change_picture_op::describe(ed::ClassBuilder<Change_picture_op>& c) {
  using P = Change_picture_op;
  c.field("btnCount", &P::btnCount)
      .field("MAXImage", &P::MAXImage)
      .field("start1", &P::start1).field("start2", &P::start2).field("start3", &P::start3)
      .field("start4", &P::start4).field("start5", &P::start5).field("start6", &P::start6)
      .field("start7", &P::start7)
      .field("a1", &P::a1).field("a2", &P::a2).field("a3", &P::a3).field("a4", &P::a4)
      .field("a5", &P::a5).field("a6", &P::a6).field("a7", &P::a7);
}
ED_REGISTER(Change_picture_op, "baseGuizi");

// Lets loops address the separately named fields by number. Here and in the three accessors below,
// k counts from 1 and must lie within 1 to kSlots, as nothing checks it.
ed::Ref<Node>& Change_picture_op::slot(int k) {
  ed::Ref<Node>* slots[kSlots] = {&item_btn1, &item_btn2, &item_btn3, &item_btn4, &item_btn5, &item_btn6, &item_btn7};
  return *slots[k - 1];
}

int& Change_picture_op::lock(int k) {
  int* locks[kSlots] = {&lock1, &lock2, &lock3, &lock4, &lock5, &lock6, &lock7};
  return *locks[k - 1];
}

int Change_picture_op::startPicture(int k) const {
  const int starts[kSlots] = {start1, start2, start3, start4, start5, start6, start7};
  return starts[k - 1];
}

int Change_picture_op::answer(int k) const {
  const int answers[kSlots] = {a1, a2, a3, a4, a5, a6, a7};
  return answers[k - 1];
}

void Change_picture_op::copyStarts() {
  for (int k = 1; k <= kSlots; ++k) lock(k) = startPicture(k);
}

void Change_picture_op::onEnable() {
  // Passes over an enable that comes before start(), when the slots are not yet found, and a
  // solved puzzle, which keeps its pictures.
  if (!isInit || isOpen) return;
  copyStarts();
  init();
}

void Change_picture_op::start() {
  baseGuizi::start();
  // Must precede init(), which draws from the lock values.
  copyStarts();
  for (int k = 1; k <= kSlots; ++k) slot(k) = node()->find(std::to_string(k));
  init();
  isInit = true;
}

void Change_picture_op::init() {
  ed::Ref<Change_picture_op> self(this);
  for (int k = 1; k <= kSlots; ++k) {
    Node* s = slot(k).get();
    if (!s) continue;
    NewEventInterface::AddOnEvent(s, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click1(tapped);
    });
    changePassWord(s, lock(k), true);
  }
}

void Change_picture_op::Click1(Node* tr) {
  for (int k = 1; k <= kSlots; ++k) {
    if (!tr || slot(k).get() != tr) continue;
    lock(k) = PuzzleSteps::nextPicture(lock(k), MAXImage);
    changePassWord(tr, lock(k), false);
  }
}

// With init true this only draws: no sound and no test, so start pictures that equal the answers
// do not solve the puzzle before a tap.
void Change_picture_op::changePassWord(Node* go, int numb, bool init) {
  if (!init && isOpen) return;
  std::string wanted = std::to_string(numb);
  // Exactly the children named after the number are shown: 3 activates "3" and hides the rest.
  for (Node* picture : go->children()) picture->setActive(picture->name() == wanted);
  if (init) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (solved()) success();
}

bool Change_picture_op::solved() {
  // With btnCount at its default of 0 the loop would find no mismatch and report a solution. With
  // 3, slots 1 to 3 are compared and 4 to 7 are ignored.
  if (btnCount < 1 || btnCount > kSlots) return false;
  for (int k = 1; k <= btnCount; ++k)
    if (lock(k) != answer(k)) return false;
  return true;
}

void Change_picture_op::success() {
  // A refusal leaves isOpen false, so a later tap that ends on the solution tries again.
  if (!GetCanOp()) return;
  SolvedChime::play();
  onOpen();
  isOpen = true;
}
