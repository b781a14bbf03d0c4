/*
 * Maps the system language to the keys and column used by the text tables. Each lookup asks for
 * the language anew and tests Chinese, then Japanese, and lets everything else fall to the last
 * return.
 */
#include "game/content/CountryKey.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"

ed::SystemLanguage CountryKey::systemLanguage() {
  if (ed::World* world = ed::World::currentOrNull())
    if (ed::Device* device = world->service<ed::Device>()) return device->systemLanguage();
  // Reached when there is no running world or it has no Device service. The object is built once,
  // but its language is asked for on every call.
  static const ed::Device environment;
  return environment.systemLanguage();
}

bool CountryKey::isChinese(ed::SystemLanguage language) {
  return language == ed::SystemLanguage::Chinese || language == ed::SystemLanguage::ChineseSimplified ||
         language == ed::SystemLanguage::ChineseTraditional;
}

std::string CountryKey::tipKey() {
  ed::SystemLanguage language = systemLanguage();
  if (isChinese(language)) return "中国";
  if (language == ed::SystemLanguage::Japanese) return "日本";
  return "美国";
}

std::string CountryKey::textKey() {
  ed::SystemLanguage language = systemLanguage();
  if (isChinese(language)) return "中国";
  if (language == ed::SystemLanguage::Japanese) return "日本";
  return "USA";
}

// The columns don't follow the order of the tests: Japanese is 2, and 1 serves every other
// language.
int CountryKey::itemColumn() {
  ed::SystemLanguage language = systemLanguage();
  if (isChinese(language)) return 0;
  if (language == ed::SystemLanguage::Japanese) return 2;
  return 1;
}
