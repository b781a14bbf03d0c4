#include "game/core/loadingText.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameConnections.h"

void loadingText::describe(ed::ClassBuilder<loadingText>&) {}
ED_REGISTER(loadingText, "");

void loadingText::start() { typeDots(); }

void loadingText::typeDots() {
  ed::Node* label = node();
  GameConnections::setLabel(label, "");
  ed::Ref<ed::Node> ref(label);
  world()
      .tweens()
      .custom(label, kTypeSeconds,
              [ref](float t) {
                size_t shown = size_t(std::floor(t * float(kDots.size()) + 1e-4f));
                GameConnections::setLabel(ref.get(), kDots.substr(0, std::min(shown, kDots.size())));
              })
      .setEase(ed::Ease::Linear)
      .setOwner(this)
      .onComplete([this] { typeDots(); });
}
