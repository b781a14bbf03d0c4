#pragma once
// Published once when the ad flow manager sees that adverts have been removed.

namespace Ads::Message {

struct AdRemovedMessage {};

}  // namespace Ads::Message
