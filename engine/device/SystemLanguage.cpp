/*
 * Translates between language values, their English names and locale strings, using one table for
 * all directions. Locale strings are lowered and cut into space-separated subtags, so one word
 * search serves both the table's code lists and the Chinese region check. Names given by a user
 * are tried as names first and then as locales.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>

namespace ed {
namespace {

struct Known {
  SystemLanguage language;
  const char* name;
  const char* codes;  // ISO 639 codes, space separated
};

// Rows with an empty code list are never matched by language code. The two written forms of
// Chinese are reached by name or through chineseVariant, since their locales share the code "zh".
constexpr std::array kKnown = {
    Known{SystemLanguage::Arabic, "Arabic", "ar"},
    Known{SystemLanguage::Chinese, "Chinese", "zh"},
    Known{SystemLanguage::Czech, "Czech", "cs"},
    Known{SystemLanguage::Danish, "Danish", "da"},
    Known{SystemLanguage::Dutch, "Dutch", "nl"},
    Known{SystemLanguage::English, "English", "en"},
    Known{SystemLanguage::Finnish, "Finnish", "fi"},
    Known{SystemLanguage::French, "French", "fr"},
    Known{SystemLanguage::German, "German", "de"},
    Known{SystemLanguage::Greek, "Greek", "el"},
    Known{SystemLanguage::Hebrew, "Hebrew", "he iw"},
    Known{SystemLanguage::Indonesian, "Indonesian", "id in"},
    Known{SystemLanguage::Italian, "Italian", "it"},
    Known{SystemLanguage::Japanese, "Japanese", "ja"},
    Known{SystemLanguage::Korean, "Korean", "ko"},
    Known{SystemLanguage::Norwegian, "Norwegian", "no nb nn"},
    Known{SystemLanguage::Polish, "Polish", "pl"},
    Known{SystemLanguage::Portuguese, "Portuguese", "pt"},
    Known{SystemLanguage::Russian, "Russian", "ru"},
    Known{SystemLanguage::Spanish, "Spanish", "es"},
    Known{SystemLanguage::Swedish, "Swedish", "sv"},
    Known{SystemLanguage::Thai, "Thai", "th"},
    Known{SystemLanguage::Turkish, "Turkish", "tr"},
    Known{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    Known{SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    Known{SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    Known{SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    Known{SystemLanguage::Unknown, "Unknown", ""},
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Compares whole words, so "nb" is found in "no nb nn" but "n" is not. On the last word find
// returns npos, substr then takes the rest, and the list is emptied to end the loop.
bool listed(std::string_view codes, std::string_view code) {
  while (!codes.empty()) {
    size_t end = codes.find(' ');
    if (codes.substr(0, end) == code) return true;
    codes = end == std::string_view::npos ? std::string_view() : codes.substr(end + 1);
  }
  return false;
}

// Regions and scripts that say which written Chinese the player reads.
SystemLanguage chineseVariant(std::string_view subtags) {
  // Simplified is tested first, so "zh-Hans-HK" gives ChineseSimplified although "hk" is in the
  // other list.
  for (const char* s : {"cn", "sg", "hans"})
    if (listed(subtags, s)) return SystemLanguage::ChineseSimplified;
  for (const char* t : {"tw", "hk", "mo", "hant"})
    if (listed(subtags, t)) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::Chinese;
}

}  // namespace

// A value without a row also reads "Unknown", so the result is never null.
const char* languageName(SystemLanguage language) {
  for (const Known& k : kKnown)
    if (k.language == language) return k.name;
  return "Unknown";
}

SystemLanguage languageFromLocale(std::string_view locale) {
  // "zh_TW.UTF-8@variant" and "zh-Hant-TW": drop the encoding and modifier, then split the
  // language from its region and script subtags.
  std::string tag = lower(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : tag)
    if (c == '_' || c == '-') c = ' ';
  // "zh_TW.UTF-8" has become "zh tw" here, giving language "zh" and subtags "tw". Without a space,
  // as in "fr", substr takes the whole tag and the subtags stay empty.
  size_t space = tag.find(' ');
  std::string language = tag.substr(0, space);
  std::string subtags = space == std::string::npos ? std::string() : tag.substr(space + 1);
  // Must come before the table search, whose "zh" row would return plain Chinese and lose the
  // region.
  if (language == "zh") return chineseVariant(subtags);
  for (const Known& k : kKnown)
    if (!language.empty() && listed(k.codes, language)) return k.language;
  return SystemLanguage::Unknown;
}

std::optional<SystemLanguage> languageFromName(std::string_view name) {
  std::string wanted = lower(name);
  // Both sides are lowered, so "german" and "GERMAN" match alike.
  for (const Known& k : kKnown)
    if (wanted == lower(k.name)) return k.language;
  // Accepts codes too: "pt_BR" is no name in the table, but its language part "pt" gives
  // Portuguese.
  SystemLanguage fromLocale = languageFromLocale(name);
  // Unrecognised text becomes nullopt, which lets Device::setForcedLanguage keep its present
  // setting instead of forcing Unknown.
  if (fromLocale == SystemLanguage::Unknown) return std::nullopt;
  return fromLocale;
}

}  // namespace ed
