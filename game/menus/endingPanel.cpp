/*
 * Plays the drawn ending as a chain in which each step starts the next: fade from black,
 * conversation, the cat's walk, caption and button, tap. start() runs the first two steps,
 * talkEnded() the third, and Click() hands control to `onFinished`. The callbacks hold a Ref and
 * test it, so a panel destroyed midway simply ends the chain.
 */
#include "game/menus/endingPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

void endingPanel::describe(ed::ClassBuilder<endingPanel>& c) {
  c.field("talkID", &endingPanel::talkID).handler("talkEnded", &endingPanel::talkEnded).handler("Click", &endingPanel::Click);
}
ED_REGISTER(endingPanel, "");

void endingPanel::start() {
  fade_ = PanelKit::child(this, node(), "fade");
  cat_ = PanelKit::child(this, node(), "cat");
  caption_ = PanelKit::child(this, node(), "caption");
  continue_ = PanelKit::child(this, node(), "continue");
  PanelKit::setActive(caption_.get(), false);
  PanelKit::setActive(continue_.get(), false);
  PanelKit::bindTap(this, continue_.get(), &endingPanel::Click);

  // Out of the dark, and the conversation once the picture is there.
  ed::Ref<endingPanel> self(this);
  auto talk = [self] {
    if (endingPanel* live = self.get())
      GameManager::GetInstance()->showTalk(live->talkID, [self] {
        if (endingPanel* still = self.get()) still->talkEnded();
      });
  };
  ed::Image* black = fade_ ? fade_->getComponent<ed::Image>() : nullptr;
  // Without a fade image the conversation starts at once, so the ending can still be completed.
  if (!black) {
    talk();
    return;
  }
  // Forces full black first, whatever alpha the template was saved with.
  black->color.a = 1;
  ed::UiTweens::fade(black, 0, kFadeSeconds).setOwner(this).onComplete([self, talk] {
    if (endingPanel* live = self.get()) PanelKit::setActive(live->fade_.get(), false);
    talk();
  });
}

// Mochi goes out first, then the last words of the picture and the way on.
void endingPanel::talkEnded() {
  ed::Ref<endingPanel> self(this);
  auto theEnd = [self] {
    if (endingPanel* live = self.get()) {
      PanelKit::setActive(live->caption_.get(), true);
      PanelKit::setActive(live->continue_.get(), true);
    }
  };
  ed::Node* cat = cat_.get();
  // With no cat to wait for, the caption and button appear immediately; otherwise the player would
  // have no way on.
  if (!cat) {
    theEnd();
    return;
  }
  auto& tweens = world().tweens();
  // The move is relative to where the cat stands: from (100, 50) it goes to (300, 90). The scale
  // below is an absolute target. Both last kWalkSeconds, and only the scale carries theEnd, so it
  // runs once.
  tweens.move(cat, {cat->rect.position.x + 200, cat->rect.position.y + 40}, kWalkSeconds).setOwner(this);
  tweens.scale(cat, {0.45f, 0.45f}, kWalkSeconds).setOwner(this).onComplete(theEnd);
}

void endingPanel::Click(ed::Node* node) {
  if (finished_ || !node || node != continue_.get()) return;
  finished_ = true;
  PanelKit::buttonSound();
  // The callback runs while the panel still exists; its node is destroyed only afterwards.
  if (onFinished) onFinished();
  world().destroy(this->node());
}
