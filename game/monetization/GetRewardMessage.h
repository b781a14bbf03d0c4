#pragma once
// A rewarded video paid out. Part of the ad flow's message set; nothing publishes it yet.

namespace Ads::Message {

struct GetRewardMessage {};

}  // namespace Ads::Message
