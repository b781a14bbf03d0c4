/*
 * Scales a pop-up in when it is enabled and out when its "close" child is tapped, hiding the node
 * only when the shrink has ended.
 */
#include "game/puzzles/close_sc.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/services/NewEventInterface.h"

using ed::Node;

void close_sc::describe(ed::ClassBuilder<close_sc>&) {}
ED_REGISTER(close_sc, "");

void close_sc::onEnable() {
  // Growing and shrinking drive the same scale, so a tween still running is dropped first.
  world().tweens().killAll(node());
  world().tweens().scale(node(), 1.0f, kShowSeconds).setEase(ed::Ease::OutBack).setOwner(this);
}

void close_sc::start() {
  heid_btn = node()->find("close");
  ed::Ref<close_sc> self(this);
  if (Node* close = heid_btn.get())
    NewEventInterface::AddOnEvent(close, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void close_sc::Click(Node*) {
  ed::Ref<Node> popup(node());
  world().tweens().killAll(node());
  world().tweens().scale(node(), 0.0f, kCloseSeconds).setEase(ed::Ease::InBack).setOwner(this).onComplete([popup] {
    // The scale is left at 0, which is where the next showing grows from.
    if (Node* n = popup.get()) n->setActive(false);
  });
}
