/*
 * Turns the device's local time into a 14-digit stamp.
 */
#include "game/monetization/CacheStamp.h"

#include <cstdio>

#include "engine/device/Device.h"
#include "game/core/GameConnections.h"

std::string CacheStamp::Now() { return Format(GameConnections::device().localNow()); }

std::string CacheStamp::Format(const ed::LocalDateTime& t) {
  // Hours 0 and 12 both become 12, and 15 becomes 3.
  int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.minute, t.day, hour12, t.minute, t.second);
  return text;
}
