#pragma once
// The language keys of the spreadsheet tables, worked out from the system language at every
// lookup (never stored, so a language change shows on the next lookup). Two pairs of tables
// were authored with different keys for "every other language": the game-tip and hint tables
// say "美国", the other-text and dialogue tables say "USA".
#include <string>

#include "engine/device/SystemLanguage.h"

class CountryKey {
 public:
  // The device of the running world; outside a world (the table dumper) the environment's locale.
  static ed::SystemLanguage systemLanguage();
  static bool isChinese(ed::SystemLanguage language);

  // "中国", "日本" or "美国": the game-tip and hint text tables.
  static std::string tipKey();
  // "中国", "日本" or "USA": the other-text and dialogue tables.
  static std::string textKey();
  // Index into an item's [Chinese, every other language, Japanese] names.
  static int itemColumn();
};
