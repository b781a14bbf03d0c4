/*
 * Holds the dialog texts as literals and returns the one for the current system language. Each
 * public method hands its literals to one of two pick() overloads: a braced list with a slot per
 * language, or three strings for Chinese, Japanese and English. The short form fills a Texts and
 * goes through the same switch, where an empty slot falls back to English.
 */
#include "game/content/langChange.h"

#include "game/content/CountryKey.h"

namespace {

// One text per language group; nullptr where the group has none and English stands in.
struct Texts {
  // The braced lists below fill these fields by position, so moving one would put texts under the
  // wrong language without a compile error.
  const char* simplified;
  const char* traditional;
  const char* japanese;
  const char* korean;
  const char* french;
  const char* german;
  const char* russian;
  const char* english;
};

// Relies on t.english being set: the result becomes a std::string, which must not be built from a
// null pointer.
const char* orEnglish(const char* text, const Texts& t) { return text ? text : t.english; }

std::string pick(const Texts& t) {
  switch (CountryKey::systemLanguage()) {
    case ed::SystemLanguage::Chinese:
    case ed::SystemLanguage::ChineseSimplified: return orEnglish(t.simplified, t);
    // A missing traditional text is replaced by the simplified one before English is tried.
    case ed::SystemLanguage::ChineseTraditional: return orEnglish(t.traditional ? t.traditional : t.simplified, t);
    case ed::SystemLanguage::Japanese: return orEnglish(t.japanese, t);
    case ed::SystemLanguage::Korean: return orEnglish(t.korean, t);
    case ed::SystemLanguage::French: return orEnglish(t.french, t);
    case ed::SystemLanguage::German: return orEnglish(t.german, t);
    case ed::SystemLanguage::Russian: return orEnglish(t.russian, t);
    default: return t.english;
  }
}

// The short set: one Chinese text for all three Chinese languages, Japanese, English.
std::string pick(const char* chinese, const char* japanese, const char* english) {
  // The four nulls are the Korean, French, German and Russian slots, so those languages get the
  // English text.
  return pick(Texts{chinese, chinese, japanese, nullptr, nullptr, nullptr, nullptr, english});
}

}  // namespace

std::string langChange::text1() {
  // The null holds the Russian slot. Leaving it out would move the English text into that slot and
  // leave english null.
  return pick({"必须先打通上一关", "必須先打通上一關", "私たちは、ハードルを乗り越える必要があります",
               "우리는 장애물을 통과해야한다", "Nous devons franchir l'obstacle", "Wir müssen über die Hürde",
               nullptr, "You have to get through the last level"});
}

std::string langChange::text2() {
  return pick({"提前解锁", "提前解鎖", "事前のロックを解除", "미리 잠금 해제", "Déverrouillez avance",
               "Schalte Voraus", nullptr, "Unlock in advance"});
}

std::string langChange::GetEachTipsText() {
  // The price of 5 is written into each translation, so a change of helpPanel::kPagePrice has to
  // be repeated here by hand.
  return pick({"五个金币可以解锁一页提示", "五個金幣可以解鎖一頁提示",
               "各ページのロックを解除するには5個の金貨が必要です",
               "각 페이지의 잠금을 해제하려면 5 개의 금화가 필요합니다.",
               "Débloquer chaque page nécessite 5 pièces d'or",
               "Die Freischaltung jeder Seite erfordert 5 Goldmünzen", "5 золото отпереть один подсказка",
               "Each tips can be unlocked with 5 gold coins"});
}

std::string langChange::GetFreeGoldPJText() {
  return pick({"给个好评", "給個好評", "好評を与える", "여기 개 호평", "- un éloge", "Geben sie ein Großes lob",
               "дать  высокую оценку", "Give a good opinion"});
}

// The null is the Japanese slot, so Japanese players read "Review game".
std::string langChange::PJToGetCoins() { return pick("评论游戏", nullptr, "Review game"); }
std::string langChange::GetstoreDetil1() { return pick("当前关卡", "現在のステージ", "Current level"); }
std::string langChange::GetstoreDetil2() { return pick("所有关卡", "すべてのステージ", "All levels"); }
std::string langChange::GetstoreDetil3() { return pick("移除广告", "広告の除去", "Remove ads"); }
// The amount, 12, is part of the words in all three texts and is not computed.
std::string langChange::GetstoreDetil4() { return pick("购买12个金币", "12金貨を買う", "Buy 12 golds"); }
std::string langChange::GetNoHintPack() { return pick("本关无提示包", "ヒントパックなし", "No hint pack"); }

std::string langChange::GetEvaluateDetil1() {
  return pick("感谢你下载我们游戏，赶紧写下你对我们游戏的评价吧！",
              "私たちのゲームをダウンロードしてくれてありがとう。すぐに私たちのゲームに対する評価を書いてください!",
              "Thank you for downloading our game, please write down your comments on our game!");
}

std::string langChange::GetEvaluateDetil2() { return pick("前去评价", "評価に行く", "To evaluate"); }

std::string langChange::GetWhellSurfNoTime() {
  return pick("今日次数已用完，明天还有，再来呦!", "今日はもう使い終わったから、明日はまた来るよ!",
              "Today's number has been used up, tomorrow will come again!");
}
