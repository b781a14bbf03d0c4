#pragma once
// The hint-reminder settings: how long a player stays in one view before the reminder shows,
// how long before another may show, and how long one stays. Authored in
// assets/settings/hintReminder.json, a template whose node carries this record; the scene's
// SettingManager refers to it.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class TiptipSettingSCOB : public ed::Component {
  ED_COMPONENT(TiptipSettingSCOB)

 public:
  int 提醒玩家查看提示场景停留时间_秒 = 0;
  int 提醒间隔时间_秒 = 0;
  int 提醒自动消失时间_秒 = 0;

  static void describe(ed::ClassBuilder<TiptipSettingSCOB>& c);
};
