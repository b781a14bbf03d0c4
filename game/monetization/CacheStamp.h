#pragma once
// The "?v=" value that keeps caches from answering the remote documents: the local time as
// year (four digits), minutes, day, hour on the 12-hour clock, minutes, seconds, each two
// digits. The minutes stand where a month would, as the servers have always been asked.
#include <string>

#include "engine/device/LocalDateTime.h"

class CacheStamp {
 public:
  static std::string Now();
  static std::string Format(const ed::LocalDateTime& t);
};
