#include "game/puzzles/pic_ro.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/puzzles/PuzzleSteps.h"
#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kCompleteDelay = 0.1f;  // as after any solve: the recipe a beat after the show
constexpr float kFlashPeak = 0.6f;  // a soft brightening: the picture still shows through at its height
}

void pic_ro::describe(ed::ClassBuilder<pic_ro>& c) {
  c.field("btnCount", &pic_ro::btnCount)
      .field("star1", &pic_ro::star1).field("star2", &pic_ro::star2).field("star3", &pic_ro::star3)
      .field("star4", &pic_ro::star4).field("star5", &pic_ro::star5).field("star6", &pic_ro::star6)
      .field("a1", &pic_ro::a1).field("a2", &pic_ro::a2).field("a3", &pic_ro::a3)
      .field("a4", &pic_ro::a4).field("a5", &pic_ro::a5).field("a6", &pic_ro::a6)
      .field("jiaodu", &pic_ro::jiaodu)
      .field("showWholeSeconds", &pic_ro::showWholeSeconds);
}
ED_REGISTER(pic_ro, "baseGuizi");

ed::Ref<Node>& pic_ro::piece(int k) {
  ed::Ref<Node>* pieces[kPieces] = {&btn1, &btn2, &btn3, &btn4, &btn5, &btn6};
  return *pieces[k - 1];
}

int& pic_ro::step(int k) {
  int* steps[kPieces] = {&star1, &star2, &star3, &star4, &star5, &star6};
  return *steps[k - 1];
}

int pic_ro::required(int k) const {
  const int answers[kPieces] = {a1, a2, a3, a4, a5, a6};
  return answers[k - 1];
}

void pic_ro::start() {
  baseGuizi::start();
  ed::Ref<pic_ro> self(this);
  for (int k = 1; k <= kPieces; ++k) {
    piece(k) = node()->find(std::to_string(k));
    if (Node* p = piece(k).get())
      NewEventInterface::AddOnEvent(p, [self](Node* tapped) {
        if (auto* live = self.get()) live->Click(tapped);
      });
  }
  // Solved before the game last stopped, in the middle of its show: it stands finished and
  // completes at once (the base's start has seen to that), the show not played again.
  if (completionDue()) {
    for (int k = 1; k <= btnCount && k <= kPieces; ++k) step(k) = required(k);
    isOver = true;
  }
  init();
}

void pic_ro::init() {
  for (int k = 1; k <= kPieces; ++k)
    if (Node* p = piece(k).get()) p->rect.rotation = float(step(k)) * jiaodu;
}

void pic_ro::Click(Node* tr) {
  if (isOver || !tr) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  for (int k = 1; k <= kPieces; ++k) {
    if (piece(k).get() != tr) continue;
    step(k) = PuzzleSteps::nextRotation(step(k), jiaodu);
    // A quick second tap turns on from wherever the first turn has got to.
    world().tweens().killAll(tr);
    world().tweens().rotate(tr, float(step(k)) * jiaodu, kTurnSeconds).setOwner(this);
  }
  if (check()) success();
}

bool pic_ro::check() {
  if (btnCount < 1 || btnCount > kPieces) return false;
  for (int k = 1; k <= btnCount; ++k)
    if (step(k) != required(k)) return false;
  return true;
}

void pic_ro::success() {
  if (!GetCanOp()) return;
  SolvedChime::play();
  isOver = true;
  if (showWholeSeconds > 0)
    showWhole();
  else
    onOpen();
}

void pic_ro::showWhole() {
  // The hold starts once the last piece has finished its turn, so the picture stands whole.
  if (Node* flash = node()->find("flash"))
    if (auto* image = flash->getComponent<ed::Image>()) {
      ed::Ref<ed::Image> img(image);
      image->color.a = 0;
      world().tweens().custom(flash, showWholeSeconds, [img](float t) {
        if (auto* i = img.get()) i->color.a = kFlashPeak * std::sin(t * std::numbers::pi_v<float>);
      }).setEase(ed::Ease::Linear).setDelay(kTurnSeconds).setOwner(this);
    }
  completeAfter(kTurnSeconds + showWholeSeconds + kCompleteDelay);
}
