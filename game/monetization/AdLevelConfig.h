#pragma once
// Holds the game manager's ad-level record on its node, so the record lives exactly as long as
// the game manager, and runs the ad-level download (UpADLevelConfig) as a routine that dies
// with it. The game manager starts it at its start unless the system language is Chinese, for
// which it asks for the fixed Chinese levels instead.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/monetization/adShowLevel.h"

class AdLevelConfig : public ed::Component {
  ED_COMPONENT(AdLevelConfig)

 public:
  adShowLevel record;

  // The record of the game manager GAMEMANAGER, made with its holder on first use.
  static AdLevelConfig* Of(ed::Component* gameManager);
  static void describe(ed::ClassBuilder<AdLevelConfig>& c);

  void StartDownload();     // runs UpADLevelConfig
  void UseChineseLevels();  // Ovra first, Google second, Facebook third; no request

 private:
  ed::Routine UpADLevelConfig();
};
