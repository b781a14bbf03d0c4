/*
 * Holds one shared reference, filled in awake and emptied by the reset hook.
 */
#include "game/core/SettingManager.h"

#include "engine/core/World.h"

ED_RESET_HOOK([] { SettingManager::resetInstance(); });

void SettingManager::describe(ed::ClassBuilder<SettingManager>& c) {
  c.field("提示查看提示配置", &SettingManager::提示查看提示配置);
}
ED_REGISTER(SettingManager, "");

SettingManager* SettingManager::Instance() { return instance_.get(); }

void SettingManager::resetInstance() { instance_.reset(); }

void SettingManager::awake() {
  // A later holder leaves the reference alone, so the settings in use do not change.
  if (!instance_) instance_ = this;
  world().dontDestroyOnLoad(node());
}
