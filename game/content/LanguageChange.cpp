/*
 * Hides all children of the node, then shows the one picked by language; if no child of that name
 * is found, all of them stay hidden.
 */
#include "game/content/LanguageChange.h"

#include "engine/core/Node.h"
#include "game/content/CountryKey.h"

ED_REGISTER(LanguageChange, "");

const char* LanguageChange::childName() {
  ed::SystemLanguage language = CountryKey::systemLanguage();
  if (CountryKey::isChinese(language)) return "cn";
  if (language == ed::SystemLanguage::Japanese) return "jp";
  return "en";
}

void LanguageChange::onEnable() {
  for (ed::Node* child : node()->children()) child->setActive(false);
  if (ed::Node* shown = node()->find(childName())) shown->setActive(true);
}
