#include "game/puzzles/jiance_l8.h"

#include "game/rooms/scenePanel_common.h"

void jiance_l8::describe(ed::ClassBuilder<jiance_l8>&) {}
ED_REGISTER(jiance_l8, "baseGuizi");

void jiance_l8::start() {
  baseGuizi::start();
  subscribe();
}

// A target that was not open at the start is looked for again each frame by the base; the
// subscription follows as soon as it is found, so the check is never left deaf.
void jiance_l8::update() {
  baseGuizi::update();
  if (!subscribed_) subscribe();
}

void jiance_l8::subscribe() {
  ed::Node* target = CallObj.get();
  auto* panel = target ? target->getComponent<scenePanel_common>() : nullptr;
  if (!panel) return;
  ed::Ref<jiance_l8> self(this);
  auto changed = [self](bool) {
    if (auto* live = self.get()) live->flagChanged();
  };
  panel->valueChange15.add(this, changed);
  panel->valueChange16.add(this, changed);
  subscribed_ = true;
}

void jiance_l8::flagChanged() {
  ed::Node* target = CallObj.get();
  auto* panel = target ? target->getComponent<scenePanel_common>() : nullptr;
  if (panel && panel->isOver15 && panel->isOver16) onOpen();
}
