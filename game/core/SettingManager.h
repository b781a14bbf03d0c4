#pragma once
// The settings holder placed in a scene: the first one created registers itself as Instance;
// every one survives scene loads.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TiptipSettingSCOB.h"

class SettingManager : public ed::Component {
  ED_COMPONENT(SettingManager)

 public:
  // Hint-reminder settings (a child node built from the settings template).
  ed::Ref<TiptipSettingSCOB> 提示查看提示配置;

  // The first holder that was created, or nullptr while there is none.
  static SettingManager* Instance();

  static void describe(ed::ClassBuilder<SettingManager>& c);
  void awake() override;
  static void resetInstance();  // a new program start has no holder yet

 private:
  static inline ed::Ref<SettingManager> instance_;
};
