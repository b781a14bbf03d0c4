#pragma once
// Which version's ad logic to follow. Kept with the ad flow's types; nothing chooses by it yet.

namespace Ads {

enum class AdLogicType {
  只使用国内版逻辑 = 0,  // domestic-version logic only
  只使用国际版逻辑 = 1,  // international-version logic only
  根据判断选择逻辑 = 2,  // choose the logic by a check
};

}  // namespace Ads
