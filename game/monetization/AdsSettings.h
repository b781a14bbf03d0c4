#pragma once
// The ad flow's authored settings record, held by the installer asset
// ("settings/AdsSettings"). The read-only properties never answer below 0.
#include <optional>

#include "game/services/Condition.h"

namespace ed {
class Json;
}

namespace Ads {

class AdsSettings {
 public:
  std::optional<Condition> RemoveAdsCondition;  // complete once ads have been removed
  bool 控制插页显示 = false;
  float 游戏开始后_不接收插页的时间 = 0;
  int 游戏开始后_插页开始接收后_跳过几次本该显示的插页 = 0;
  float 第一次显示插页后_插页显示最小间隔 = 0;
  int 玩家无操作时间_自动显示插屏 = 0;

  bool UseInterstitialMessage() const { return 控制插页显示; }
  float InterstitialMessage_StartGameFreeTime() const;
  int InterstitialMessage_SkipCount() const;
  float InterstitialMessage_ShowInterval() const;
  int AutoShowIntervalPlayerNoTouch() const;

  // The record as authored: members that are missing or of the wrong type keep their defaults.
  static AdsSettings FromJson(const ed::Json& json);
};

}  // namespace Ads
