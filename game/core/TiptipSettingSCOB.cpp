/*
 * Binds three integers to the keys a template sets them by; a key left out keeps 0.
 */
#include "game/core/TiptipSettingSCOB.h"

void TiptipSettingSCOB::describe(ed::ClassBuilder<TiptipSettingSCOB>& c) {
  c.field("提醒玩家查看提示场景停留时间_秒", &TiptipSettingSCOB::提醒玩家查看提示场景停留时间_秒)
      .field("提醒间隔时间_秒", &TiptipSettingSCOB::提醒间隔时间_秒)
      .field("提醒自动消失时间_秒", &TiptipSettingSCOB::提醒自动消失时间_秒);
}
ED_REGISTER(TiptipSettingSCOB, "");
