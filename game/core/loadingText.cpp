/*
 * Runs a one-second tween that types the dots, and starts the next one from its completion
 * callback.
 */
#include "game/core/loadingText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

void loadingText::describe(ed::ClassBuilder<loadingText>&) {}
ED_REGISTER(loadingText, "");

void loadingText::start() {
  label_ = getComponent<ed::Text>();
  if (!label_) {
    ed::Log::warning("loadingText: " + node()->path() + " has no text label");
    return;
  }
  typeDots();
}

void loadingText::typeDots() {
  ed::Ref<ed::Text> label = label_;
  label->text.clear();
  world()
      .tweens()
      .custom(node(), kTypeSeconds,
              [label](float t) {
                // The small addition keeps a product that rounds just under a whole number from
                // losing a dot: t = 0.4 gives 2.0001, so 2 dots. The min caps the count at 5.
                size_t shown = std::min(kDots.size(), size_t(std::floor(t * float(kDots.size()) + 1e-4f)));
                if (ed::Text* live = label.get()) live->text = kDots.substr(0, shown);
              })
      .setEase(ed::Ease::Linear)
      .setOwner(this)
      .onComplete([this] {
        if (label_) typeDots();
      });
}
