#include "game/puzzles/level_1_daozihua.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/services/timerManager.h"

using ed::Node;

void level_1_daozihua::describe(ed::ClassBuilder<level_1_daozihua>&) {}
ED_REGISTER(level_1_daozihua, "");

// Not marked as the game's end: that would make the home screen's Play offer to wipe every save
// instead of going on with the next stage.
void level_1_daozihua::start() {
  ed::Ref<level_1_daozihua> self(this);
  timerManager::GetInstance()->addTimer(this, kTalkDelay, [self](int, const std::any&) {
    if (auto* live = self.get()) live->talk();
  });
}

void level_1_daozihua::talk() {
  ed::Ref<level_1_daozihua> self(this);
  GameManager::GetInstance()->showTalk(talk_, [self] {
    if (auto* live = self.get()) live->talkOver();
  });
}

void level_1_daozihua::talkOver() {
  if (Node* anim = childNamed(node()->parent(), anim_)) anim->setActive(true);
  GameManager::GetInstance()->showTip(1);
  ed::Ref<level_1_daozihua> self(this);
  timerManager::GetInstance()->addTimer(this, kHomeDelay, [self](int, const std::any&) {
    if (auto* live = self.get()) live->goHome();
  });
}

// 122 is above every level: the loading scene takes it home and the game scene opens no level.
void level_1_daozihua::goHome() {
  GameManager::cur_level = GameManager::kHomeMarker;
  world().loadScene("loading");
}
