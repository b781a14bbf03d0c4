/*
 * Writes a locale for the chosen language into the LANG environment variable and puts the earlier
 * value back when the scope ends. LANG belongs to the whole process, so nested scopes must close
 * in reverse order.
 */
#pragma once
// Sets the system language the content classes see for the length of a test scope.
#include <cstdlib>
#include <string>

#include "engine/device/SystemLanguage.h"

class ScopedLanguage {
 public:
  explicit ScopedLanguage(ed::SystemLanguage language) {
    const char* old = std::getenv("LANG");
    // Copied at once, since setenv() may invalidate the pointer from getenv(), which is null when
    // LANG is not set.
    saved_ = old ? old : "";
    setenv("LANG", locale(language), 1);
  }
  ~ScopedLanguage() { setenv("LANG", saved_.c_str(), 1); }

 private:
  static const char* locale(ed::SystemLanguage language) {
    switch (language) {
      case ed::SystemLanguage::Chinese: return "zh";
      case ed::SystemLanguage::ChineseSimplified: return "zh_CN.UTF-8";
      case ed::SystemLanguage::ChineseTraditional: return "zh_TW.UTF-8";
      case ed::SystemLanguage::Japanese: return "ja_JP.UTF-8";
      case ed::SystemLanguage::Korean: return "ko_KR.UTF-8";
      case ed::SystemLanguage::French: return "fr_FR.UTF-8";
      case ed::SystemLanguage::German: return "de_DE.UTF-8";
      case ed::SystemLanguage::Russian: return "ru_RU.UTF-8";
      case ed::SystemLanguage::Spanish: return "es_ES.UTF-8";
      default: return "en_US.UTF-8";
    }
  }
  std::string saved_;
};
