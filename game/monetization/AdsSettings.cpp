/*
 * Turns a JSON object into the ad flow's settings and limits the numbers as they are read out. The
 * limit sits in the accessors, not in FromJson(), so a field can hold an authored -2 while its
 * accessor answers 0.
 */
#include "game/monetization/AdsSettings.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace Ads {

float AdsSettings::InterstitialMessage_StartGameFreeTime() const { return std::max(0.0f, 游戏开始后_不接收插页的时间); }

int AdsSettings::InterstitialMessage_SkipCount() const {
  return std::max(0, 游戏开始后_插页开始接收后_跳过几次本该显示的插页);
}

float AdsSettings::InterstitialMessage_ShowInterval() const { return std::max(0.0f, 第一次显示插页后_插页显示最小间隔); }

int AdsSettings::AutoShowIntervalPlayerNoTouch() const { return std::max(0, 玩家无操作时间_自动显示插屏); }

AdsSettings AdsSettings::FromJson(const ed::Json& json) {
  AdsSettings s;
  // A missing key and a value of another type both give the fallback, so the string "5" does not
  // count as 5.
  auto number = [&](const char* key, double fallback) {
    const ed::Json* v = json.get(key);
    return v && v->isNumber() ? v->asNumber() : fallback;
  };
  if (const ed::Json* c = json.get("RemoveAdsCondition"); c && c->isObject()) s.RemoveAdsCondition = Condition{};
  if (const ed::Json* v = json.get("控制插页显示"); v && v->isBool()) s.控制插页显示 = v->asBool();
  s.游戏开始后_不接收插页的时间 = float(number("游戏开始后_不接收插页的时间", s.游戏开始后_不接收插页的时间));
  s.游戏开始后_插页开始接收后_跳过几次本该显示的插页 =
      int(number("游戏开始后_插页开始接收后_跳过几次本该显示的插页", s.游戏开始后_插页开始接收后_跳过几次本该显示的插页));
  s.第一次显示插页后_插页显示最小间隔 = float(number("第一次显示插页后_插页显示最小间隔", s.第一次显示插页后_插页显示最小间隔));
  // The conversion cuts the fraction: 2.9 is stored as 2.
  s.玩家无操作时间_自动显示插屏 = int(number("玩家无操作时间_自动显示插屏", s.玩家无操作时间_自动显示插屏));
  return s;
}

}  // namespace Ads
