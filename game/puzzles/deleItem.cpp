/*
 * Fades the node's text from full alpha to nothing, then destroys the node.
 */
#include "game/puzzles/deleItem.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void deleItem::describe(ed::ClassBuilder<deleItem>&) {}
ED_REGISTER(deleItem, "");

void deleItem::start() {
  ed::Ref<ed::Node> passing(node());
  auto gone = [passing] {
    if (ed::Node* n = passing.get()) n->world().destroy(n);
  };
  auto* text = node()->getComponent<ed::Text>();
  // Without a Text there is nothing to fade, so the node goes at once.
  if (!text) return gone();
  text->color.a = 1;
  ed::UiTweens::fade(text, 0.0f, kFadeSeconds).setOwner(this).onComplete(gone);
}
