/*
 * Checks the two ways text becomes a SystemLanguage: from a locale string, where anything
 * unrecognised gives Unknown, and from a name or code, where it gives nullopt. The names must also
 * survive a round trip through languageName and languageFromName.
 */
#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

using ed::SystemLanguage;

TEST(SystemLanguage, LocalesMapToLanguagesAndChineseByScriptOrRegion) {
  // Encoding and modifier after the dot or @ do not matter, nor does case, and both _ and -
  // separate the parts. Chinese needs a script or region to be narrowed: plain zh stays Chinese,
  // while zh_SG is Simplified and zh_HK Traditional.
  const std::vector<std::pair<const char*, SystemLanguage>> cases = {
      {"zh", SystemLanguage::Chinese},
      {"zh.UTF-8", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"ZH_tw", SystemLanguage::ChineseTraditional},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"ko_KR.EUC-KR", SystemLanguage::Korean},
      {"fr_CA", SystemLanguage::French},
      {"de_DE.UTF-8@euro", SystemLanguage::German},
      {"ru_RU", SystemLanguage::Russian},
      {"en_US.UTF-8", SystemLanguage::English},
      {"es_MX", SystemLanguage::Spanish},
      {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO", SystemLanguage::Norwegian},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(ed::languageFromLocale(locale), language) << locale;
}

TEST(SystemLanguage, NamesAreTheEngineNamesAndParseBackInAnyCase) {
  EXPECT_STREQ(ed::languageName(SystemLanguage::Chinese), "Chinese");
  EXPECT_STREQ(ed::languageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_STREQ(ed::languageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_STREQ(ed::languageName(SystemLanguage::Japanese), "Japanese");
  EXPECT_STREQ(ed::languageName(SystemLanguage::English), "English");
  // The numeric value is pinned, so inserting a language ahead of it fails here.
  EXPECT_EQ(int(SystemLanguage::Chinese), 6);

  // Unknown is in the list on purpose: its own name parses to Unknown, not to nullopt.
  for (auto language : {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional, SystemLanguage::Korean,
                        SystemLanguage::Russian, SystemLanguage::Unknown})
    EXPECT_EQ(ed::languageFromName(ed::languageName(language)), language);
  EXPECT_EQ(ed::languageFromName("chinesesimplified"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(ed::languageFromName("JA"), SystemLanguage::Japanese);
  EXPECT_EQ(ed::languageFromName("zh"), SystemLanguage::Chinese);
  EXPECT_EQ(ed::languageFromName("zh_TW"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(ed::languageFromName("en"), SystemLanguage::English);
  // A caller can thus tell a misspelt name from a language deliberately given as Unknown.
  EXPECT_EQ(ed::languageFromName("klingon"), std::nullopt);
  EXPECT_EQ(ed::languageFromName(""), std::nullopt);
}
