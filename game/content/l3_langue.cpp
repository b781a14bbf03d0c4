/*
 * Activates the child that LanguageChange::childName() names, if the node has it.
 */
#include "game/content/l3_langue.h"

#include "engine/core/Node.h"
#include "game/content/LanguageChange.h"

ED_REGISTER(l3_langue, "");

void l3_langue::start() {
  if (ed::Node* shown = node()->find(LanguageChange::childName())) shown->setActive(true);
}
