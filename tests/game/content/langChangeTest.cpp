// The built-in strings follow the system language at each call, with English for the texts a
// language lacks.
#include "game/content/langChange.h"

#include <gtest/gtest.h>

#include "tests/game/content/ContentWorld.h"

namespace {

using ed::SystemLanguage;

// Runs one table of language, text function and expected string against a single ContentWorld. The
// language is switched before each call, so a string kept from an earlier row would fail a later
// one.
TEST(langChange, PicksTheLanguageGroupAndFallsBackToEnglish) {
  ContentWorld content;
  struct Case {
    SystemLanguage language;
    // The row stores the function, not its result, because the text may only be asked for once the
    // row's language is set.
    std::string (*text)();
    const char* expected;
  };
  // The fallback works per text, not per language: Russian has its own GetFreeGoldPJText but gets
  // English for text1, and Korean has text2 but not PJToGetCoins.
  const Case cases[] = {
      {SystemLanguage::ChineseTraditional, langChange::text1, "必須先打通上一關"},
      {SystemLanguage::ChineseTraditional, langChange::GetstoreDetil1, "当前关卡"},
      {SystemLanguage::Chinese, langChange::GetstoreDetil1, "当前关卡"},
      {SystemLanguage::ChineseSimplified, langChange::GetFreeGoldPJText, "给个好评"},
      {SystemLanguage::Russian, langChange::GetEachTipsText, "5 золото отпереть один подсказка"},
      {SystemLanguage::Russian, langChange::GetFreeGoldPJText, "дать  высокую оценку"},
      {SystemLanguage::Russian, langChange::text1, "You have to get through the last level"},
      {SystemLanguage::Korean, langChange::PJToGetCoins, "Review game"},
      {SystemLanguage::Korean, langChange::text2, "미리 잠금 해제"},
      {SystemLanguage::Japanese, langChange::PJToGetCoins, "Review game"},
      {SystemLanguage::Japanese, langChange::GetWhellSurfNoTime, "今日はもう使い終わったから、明日はまた来るよ!"},
      {SystemLanguage::German, langChange::GetstoreDetil4, "Buy 12 golds"},
      {SystemLanguage::French, langChange::GetFreeGoldPJText, "- un éloge"},
      {SystemLanguage::Spanish, langChange::GetEvaluateDetil2, "To evaluate"},
  };
  for (const Case& c : cases) {
    content.language(c.language);
    EXPECT_EQ(c.text(), c.expected) << ed::languageName(c.language);
  }
}

}  // namespace
