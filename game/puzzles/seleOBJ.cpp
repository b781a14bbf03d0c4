/*
 * Fills three labels once at start, then turns a tap into recipe settings. Click copies the chosen
 * side's object and path into the fields the base carries, hides the choice and calls onOpen().
 */
#include "game/puzzles/seleOBJ.h"

#include "game/content/otherInfo.h"
#include "game/services/NewEventInterface.h"

using ed::Node;

namespace {
// Gives null when the node, its "Text" child or the text component is absent, and start() then
// leaves that label alone.
ed::Text* textOf(Node* n) {
  Node* label = n ? n->find("Text") : nullptr;
  return label ? label->getComponent<ed::Text>() : nullptr;
}
}  // namespace

void seleOBJ::describe(ed::ClassBuilder<seleOBJ>& c) {
  c.field("openStr1", &seleOBJ::openStr1).nodeIn("CallObjName")
      .field("openStr2", &seleOBJ::openStr2).nodeIn("CallObjName")
      .field("open1", &seleOBJ::open1)
      .field("open2", &seleOBJ::open2)
      .field("sele1TextID", &seleOBJ::sele1TextID).text("OtherInfo")
      .field("sele2TextID", &seleOBJ::sele2TextID).text("OtherInfo");
}
ED_REGISTER(seleOBJ, "baseGuizi");

void seleOBJ::start() {
  baseGuizi::start();
  seleBtn1 = node()->find("sele1");
  seleBtn2 = node()->find("sele2");
  tialText = textOf(node());
  btnText1 = textOf(seleBtn1.get());
  btnText2 = textOf(seleBtn2.get());
  ed::Ref<seleOBJ> self(this);
  for (Node* button : {seleBtn1.get(), seleBtn2.get()})
    if (button)
      NewEventInterface::AddOnEvent(button, [self](Node* tapped) {
        if (auto* live = self.get()) live->Click(tapped);
      });
  if (ed::Text* t = tialText.get()) t->text = otherInfo::getInfo(kTitleTextId);
  if (ed::Text* t = btnText1.get()) t->text = otherInfo::getInfo(sele1TextID);
  if (ed::Text* t = btnText2.get()) t->text = otherInfo::getInfo(sele2TextID);
}

void seleOBJ::Click(Node* tr) {
  if (!tr) return;
  if (tr == seleBtn1.get()) {
    // Object and path are set together and before onOpen(), so that the recipe runs with this
    // choice's values.
    完成后要打开的OBJ = open1;
    guiziPath = openStr1;
  } else if (tr == seleBtn2.get()) {
    完成后要打开的OBJ = open2;
    guiziPath = openStr2;
  } else {
    // A tap from elsewhere leaves the recipe fields and the panel untouched.
    return;
  }
  node()->setActive(false);
  onOpen();
}
