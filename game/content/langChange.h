#pragma once
// Built-in texts of a few dialogs, each in the current system language (read at every call).
// Texts a language lacks fall back to English.
#include <string>

class langChange {
 public:
  static std::string text1();
  static std::string text2();
  static std::string GetEachTipsText();
  static std::string GetFreeGoldPJText();
  static std::string PJToGetCoins();
  static std::string GetstoreDetil1();
  static std::string GetstoreDetil2();
  static std::string GetstoreDetil3();
  static std::string GetstoreDetil4();
  static std::string GetNoHintPack();  // the store's this-level button where no pack sells the level's hints
  static std::string GetEvaluateDetil1();
  static std::string GetEvaluateDetil2();
  static std::string GetWhellSurfNoTime();
};
