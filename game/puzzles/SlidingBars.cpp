/*
 * Moves bars whose stop, direction and answer live in the owner's fields and are reached through
 * pointers. setUp() must run first to resolve the nodes; after that both it and step() go through
 * moveTo(), which slides the bar, plays the click and tests for the solution. The owner's isOpen
 * flag, held by reference, is set on success and blocks later slides.
 */
#include "game/puzzles/SlidingBars.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/puzzles/PuzzleSteps.h"
#include "game/puzzles/SolvedChime.h"
#include "game/rooms/baseGuizi.h"
#include "game/services/EventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kSlideSeconds = 0.3f;
}

SlidingBars::SlidingBars(baseGuizi& owner, bool& isOpen, Axis axis, std::vector<Bar> bars, Stops stops)
    : owner_(owner), isOpen_(isOpen), axis_(axis), bars_(std::move(bars)), stops_(stops) {}

void SlidingBars::setUp() {
  Node* root = owner_.node();
  for (size_t k = 0; k < bars_.size(); ++k) *bars_[k].node = root->find("op/" + std::to_string(k + 1));
  for (Bar& bar : bars_) {
    Node* b = bar.node->get();
    if (!b) continue;
    EventInterface::AddOnEvent(b, root, "Click1", "onClick");
    moveTo(b, *bar.lock);
  }
}

void SlidingBars::step(const Node* go) {
  Bar* bar = barOf(go);
  if (!bar) return;
  // With 4 stops, a bar at stop 3 on the way out goes to stop 2 and is marked as on the way back.
  PuzzleSteps::Bar next = PuzzleSteps::nextBarStop({*bar->lock, *bar->up}, stops_.levelCount);
  *bar->lock = next.index;
  *bar->up = next.up;
  moveTo(bar->node->get(), *bar->lock);
}

void SlidingBars::moveTo(Node* go, int numb) {
  if (isOpen_ || !go) return;
  ed::TweenManager& tweens = owner_.world().tweens();
  // A quick second tap replaces the running slide instead of competing with it.
  tweens.killAll(go);
  if (axis_ == Axis::Across)
    tweens.moveX(go, stopPosition(numb), kSlideSeconds).setOwner(&owner_);
  else
    tweens.moveY(go, stopPosition(numb), kSlideSeconds).setOwner(&owner_);
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  // Compares stop numbers, not positions, so completion comes while the last bar is still sliding.
  if (!solved()) return;
  SolvedChime::play();
  owner_.onOpen();
  isOpen_ = true;
}

float SlidingBars::stopPosition(int index) const {
  return index >= 0 && index < 4 ? stops_.positions[index] : 0.0f;
}

SlidingBars::Bar* SlidingBars::barOf(const Node* go) {
  for (Bar& bar : bars_)
    if (go && bar.node->get() == go) return &bar;
  return nullptr;
}

bool SlidingBars::solved() const {
  // A count of 0 would pass the loop with nothing compared and read as solved; one above the
  // number of bars would index past the vector.
  if (stops_.btnCount < 1 || stops_.btnCount > static_cast<int>(bars_.size())) return false;
  for (int k = 0; k < stops_.btnCount; ++k)
    if (*bars_[k].lock != *bars_[k].answer) return false;
  return true;
}
