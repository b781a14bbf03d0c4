/*
 * Animates an overlay's node and its backdrop image together, with every tween owned by the
 * calling component.
 */
#include "game/puzzles/PuzzleOverlay.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void PuzzleOverlay::show(ed::Component& owner) {
  ed::Node* overlay = owner.node();
  ed::TweenManager& tweens = owner.world().tweens();
  // A scale left over from close() would go on shrinking the node and deactivate it at its end.
  tweens.killAll(overlay);
  overlay->rect.scale = {0, 0};
  tweens.scale(overlay, 1.0f, kShowSeconds).setEase(ed::Ease::OutBack).setOwner(&owner);
  if (auto* backdrop = overlay->getComponent<ed::Image>()) {
    backdrop->color.a = 0;
    ed::UiTweens::fade(backdrop, kBackdropAlpha, kShowFadeSeconds).setOwner(&owner);
  }
}

void PuzzleOverlay::close(ed::Component& owner) {
  ed::Node* overlay = owner.node();
  ed::TweenManager& tweens = owner.world().tweens();
  tweens.killAll(overlay);
  // Held as a Ref, so a node destroyed before the tween ends reads as null here.
  ed::Ref<ed::Node> closing(overlay);
  tweens.scale(overlay, 0.0f, kCloseSeconds).setEase(ed::Ease::InBack).setOwner(&owner).onComplete([closing] {
    if (ed::Node* n = closing.get()) n->setActive(false);
  });
  // At 0.35 s the fade ends before the 0.4 s shrink that deactivates the node.
  if (auto* backdrop = overlay->getComponent<ed::Image>())
    ed::UiTweens::fade(backdrop, 0.0f, kCloseFadeSeconds).setOwner(&owner);
}
