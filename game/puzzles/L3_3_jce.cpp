#include "game/puzzles/L3_3_jce.h"

#include "game/rooms/ChildNamed.h"
#include "game/services/PanelManager.h"

using ed::Node;

void L3_3_jce::describe(ed::ClassBuilder<L3_3_jce>&) {}
ED_REGISTER(L3_3_jce, "baseGuizi");

void L3_3_jce::onEnable() {
  const std::string* panels[4] = {&checkTrans1, &checkTrans2, &checkTrans3, &checkTrans4};
  const std::string* flags[4] = {&checkbool1, &checkbool2, &checkbool3, &checkbool4};
  for (int n = 1; n <= 4; ++n) {
    if (panels[n - 1]->empty()) continue;  // no such precondition
    if (getbool(PanelManager::GetInstance()->GetPanel(*panels[n - 1]), *flags[n - 1]))
      if (Node* mark = childNamed(node(), std::to_string(n))) mark->setActive(true);
  }
  for (Node* child : node()->children())
    if (!child->activeSelf()) return;
  onOpen();
}
