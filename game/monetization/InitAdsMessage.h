#pragma once
// Published once when the ad flow manager initialises.
#include <functional>

#include "game/monetization/AdBasicFunction.h"

namespace Ads::Message {

struct InitAdsMessage {
  std::function<void(const AdBasicFunction&)> _InitCallback;
};

}  // namespace Ads::Message
