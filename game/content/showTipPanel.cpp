/*
 * Finds the panel's image and label, writes a tip into the label and drives the toast's life.
 * showTalk starts the fade in and a timer, the timer calls over, and the end of the fade out
 * destroys the node. The class-wide instance decides which panel gets its references filled.
 */
#include "game/content/showTipPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/GameTIshi.h"
#include "game/services/timerManager.h"

void showTipPanel::describe(ed::ClassBuilder<showTipPanel>& c) { c.handler("showTalk", &showTipPanel::showTalk); }
ED_REGISTER(showTipPanel, "");
ED_RESET_HOOK([] { showTipPanel::instance = nullptr; });

void showTipPanel::awake() { setUp(); }

// A second tip panel while one lives stays as it is: the live one goes on showing the tips.
void showTipPanel::setUp() {
  // Also ends a repeated run on the same panel, so showTalk can call this whether or not awake
  // came first.
  if (instance) return;
  instance = this;
  talk = node()->find("info");
  if (ed::Node* box = talk.get()) {
    talkImage = box->getComponent<ed::Image>();
    if (ed::Node* label = box->find("Text")) talkText = label->getComponent<ed::Text>();
  }
}

void showTipPanel::showTalk(int id) {
  // Asking again for the current tip neither restarts the fade nor adds another timer.
  if (id == talkID) return;
  setUp();
  talkID = id;
  talkinfo = GameTIshi::getInfo(id);
  if (ed::Text* label = talkText.get()) label->text = talkinfo;
  if (ed::Image* image = talkImage.get()) ed::UiTweens::fade(image, 1, 0.5f).setOwner(this);
  if (!talkText || !talkImage) ed::Log::warning("tipPanel: no \"info\" image with an \"info/Text\" label");
  timerManager::GetInstance()->addTimerFor(this, kShowSeconds, 0, [this](int timer, const std::any& data) { over(timer, data); });
}

void showTipPanel::over(int, const std::any&) {
  ed::Image* image = talkImage.get();
  // Without an image there is no fade whose end could remove the node, so it goes at once.
  if (!image) {
    world().destroy(node());
    return;
  }
  ed::UiTweens::fade(image, 0, 0.5f).setOwner(this).onComplete([this] { world().destroy(node()); });
}
