/*
 * Opens a cabinet by a tap on its "click" child: start registers the tap, Click compares the node,
 * and openGuizi either shakes the cabinet or goes on to onOpen.
 */
#include "game/rooms/open_guizi.h"

#include "engine/core/ClassBuilder.h"
#include "game/rooms/WrongShake.h"
#include "game/services/NewEventInterface.h"

using ed::Node;

void open_guizi::describe(ed::ClassBuilder<open_guizi>& c) {
  c.field("heidByClickBtn", &open_guizi::heidByClickBtn);
}
ED_REGISTER(open_guizi, "baseGuizi");

void open_guizi::start() {
  baseGuizi::start();
  clickBtn = node()->find("click");
  ed::Ref<open_guizi> self(this);
  if (Node* btn = clickBtn.get())
    NewEventInterface::AddOnEvent(btn, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    }, "onClick");
}

void open_guizi::Click(Node* tapped) {
  if (tapped && tapped == clickBtn.get()) openGuizi();
}

void open_guizi::openGuizi() {
  if (!GetCanOp()) {
    // Locked, or a switch without power: the player hears and sees that it does not give.
    WrongShake::play(node());
    return;
  }
  onOpen();
  // Reached only once the preconditions held, so a refused tap leaves the area active for another
  // try.
  if (heidByClickBtn)
    if (Node* btn = clickBtn.get()) btn->setActive(false);
}
