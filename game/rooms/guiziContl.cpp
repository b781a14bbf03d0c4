/*
 * Handles a close-up panel from opening to leaving: start finds the button, has CloseUp report the
 * opening and then restores the saved states, while Click lets just the return button lead to
 * over.
 */
#include "game/rooms/guiziContl.h"

#include "engine/core/ClassBuilder.h"
#include "game/rooms/CloseUp.h"

using ed::Node;

void guiziContl::describe(ed::ClassBuilder<guiziContl>& c) {
  c.field("CallObjName", &guiziContl::CallObjName).panel()
      .field("openOverMethod", &guiziContl::openOverMethod).handlerIn("CallObjName");
}
ED_REGISTER(guiziContl, "");

void guiziContl::start() {
  returnBtn = node()->find("return");
  root = node();
  CloseUp::bindReturn(returnBtn.get(), this);
  CallObj = CloseUp::tellOpened(CallObjName, openOverMethod);
  isInit = true;
  initChildRoot();
}

void guiziContl::initChildRoot() { CloseUp::restoreSavedStates(root.get()); }

void guiziContl::Click(Node* tapped) {
  // The null test comes first because a missing "return" child would otherwise equal a null tap.
  if (tapped && tapped == returnBtn.get()) over();
}

void guiziContl::over() { CloseUp::goBack(node()); }
