/*
 * Guards the opening with a saved flag, hands showTalk a callback that switches "anim" on, and
 * lets the frame update switch it off again.
 */
#include "game/puzzles/talkLevel1_1.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"

using ed::Node;

void talkLevel1_1::describe(ed::ClassBuilder<talkLevel1_1>&) {}
ED_REGISTER(talkLevel1_1, "");

void talkLevel1_1::start() {
  anim_ = node()->find("anim");
  if (Node* anim = anim_.get()) animator = anim->getComponent<ed::Animator>();
  if (world().prefs().getInt(kShownKey, 0) != 0) return;
  // Saved before the conversation runs, so leaving the game halfway does not bring it back.
  world().prefs().setInt(kShownKey, 1);
  ed::Ref<Node> anim = anim_;
  GameManager::GetInstance()->showTalk(1, [anim] {
    if (Node* n = anim.get()) n->setActive(true);
  });
}

void talkLevel1_1::update() {
  Node* anim = anim_.get();
  ed::Animator* player = animator.get();
  if (!anim || !player || !anim->activeInHierarchy() || !player->enabled()) return;
  ed::Log::info("正在播放");
  // Above 1 means one full pass; the state name keeps another state's time from closing the
  // animation.
  if (player->normalizedTime() > 1 && player->isName("zengyang")) {
    anim->setActive(false);
    ed::Log::info("关闭");
  }
}
