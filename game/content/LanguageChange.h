#pragma once
// Shows the one of its children "cn", "jp" or "en" that matches the system language, each time
// its node is shown (so a changed language shows on the next showing); every other child is
// hidden. For pictures and labels drawn once per language.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class LanguageChange : public ed::Component {
  ED_COMPONENT(LanguageChange)

 public:
  void onEnable() override;
  // "cn" for the Chinese languages, "jp" for Japanese, "en" for every other.
  static const char* childName();
};
