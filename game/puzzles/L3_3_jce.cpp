#include "game/puzzles/L3_3_jce.h"

#include "game/rooms/ChildNamed.h"
#include "game/services/PanelManager.h"

using ed::Node;

void L3_3_jce::describe(ed::ClassBuilder<L3_3_jce>&) {}
ED_REGISTER(L3_3_jce, "baseGuizi");

// The marks show at once, but a panel's first showing happens while it is still being built away
// from its place in the scene: a completion decided then would be saved as due under a path the
// board never has again, and stay due for ever. It waits for the board's start, in place.
void L3_3_jce::onEnable() {
  if (showMarks() && started()) onOpen();
}

void L3_3_jce::start() {
  baseGuizi::start();  // completes a completion left due by a quit
  if (showMarks() && !completionDue()) onOpen();
}

bool L3_3_jce::showMarks() {
  const std::string* panels[4] = {&checkTrans1, &checkTrans2, &checkTrans3, &checkTrans4};
  const std::string* flags[4] = {&checkbool1, &checkbool2, &checkbool3, &checkbool4};
  for (int n = 1; n <= 4; ++n) {
    if (panels[n - 1]->empty()) continue;  // no such precondition
    if (getbool(PanelManager::GetInstance()->GetPanel(*panels[n - 1]), *flags[n - 1]))
      if (Node* mark = childNamed(node(), std::to_string(n))) mark->setActive(true);
  }
  for (Node* child : node()->children())
    if (!child->activeSelf()) return false;
  return true;
}
