#include "game/puzzles/move_fk.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/puzzles/SolvedChime.h"
#include "game/rooms/ChildNamed.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kSlideSeconds = 0.3f;
}

void move_fk::describe(ed::ClassBuilder<move_fk>& c) { c.handler("Click1", &move_fk::Click1); }
ED_REGISTER(move_fk, "baseGuizi");

Node* move_fk::marker(int cell) const { return childNamed(PosRoot.get(), std::to_string(cell)); }

Node* move_fk::block(int number) const { return childNamed(btnRoot.get(), std::to_string(number)); }

// Marker "9" wanders with the gap, so the ninth cell's own place is the one it had in the template.
ed::Vec2 move_fk::cellPosition(int index) const {
  if (index == 8) return oldPos;
  Node* m = marker(index + 1);
  return m ? m->rect.position : ed::Vec2{};
}

void move_fk::onEnable() {
  if (isInit) init();
}

void move_fk::start() {
  baseGuizi::start();
  list = SlidingBlocks(SlidingBlocks::goal());
  btnRoot = node()->find("btnRoot");
  PosRoot = node()->find("posRoot");
  if (Node* gap = marker(9)) oldPos = gap->rect.position;
  init();
}

void move_fk::init() {
  Node* gapMarker = marker(9);
  if (gapMarker) gapMarker->rect.position = oldPos;
  list = SlidingBlocks(SlidingBlocks::shuffle(world().random()));
  for (int index = 0; index < 9; ++index) {
    int number = list.cells()[index];
    ed::Log::info(std::to_string(number));
    if (Node* b = block(number)) {
      world().tweens().killAll(b);
      b->rect.position = cellPosition(index);
    }
  }
  isInit = true;
  if (gapMarker) gapMarker->rect.position = cellPosition(list.find(SlidingBlocks::kGap)->index());
}

void move_fk::Click1(Node* go) {
  if (isOver || !go) return;
  int number = std::atoi(go->name().c_str());
  auto cell = list.find(number);
  if (!cell || std::to_string(number) != go->name()) {
    ed::Log::info("123123123");
    return;
  }
  if (auto gap = list.gapBeside(*cell)) move1(go, *cell, *gap);
}

// The block travels to the gap's cell and the gap takes the block's cell. Both are cell places,
// not where the block happens to be on screen, so quick taps during a slide keep the grid true.
void move_fk::move1(Node* tr, SlidingBlocks::Cell star, SlidingBlocks::Cell target) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  world().tweens().killAll(tr);
  world().tweens().move(tr, cellPosition(target.index()), kSlideSeconds).setOwner(this);
  if (Node* gapMarker = marker(9)) gapMarker->rect.position = cellPosition(star.index());
  list.slide(star, target);
  check();
}

void move_fk::check() {
  if (!list.solved()) return;
  SolvedChime::play();
  onOpen();
}
