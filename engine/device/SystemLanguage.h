#pragma once
// The languages the device can report. The game's text tables and panels key their texts by
// languageName(), and its rules name some languages by code (Chinese is 6), so the codes and
// names here are fixed.
#include <optional>
#include <string_view>

namespace ed {

enum class SystemLanguage {
  Arabic = 1,
  Chinese = 6,  // a Chinese locale that says neither simplified nor traditional
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// "Chinese", "ChineseSimplified", "Japanese", "English", ...
const char* languageName(SystemLanguage language);

// A POSIX locale ("zh_TW.UTF-8", "pt_BR", "ja") or a tag ("zh-Hant"); Unknown for "C",
// "POSIX" and languages not listed above.
SystemLanguage languageFromLocale(std::string_view locale);

// What a player or tester types after --lang: an engine name ("ChineseSimplified") or a
// locale ("zh", "ja_JP"), any case. Nothing for names that mean no language.
std::optional<SystemLanguage> languageFromName(std::string_view name);

}  // namespace ed
