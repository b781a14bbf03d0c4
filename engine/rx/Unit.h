#pragma once
// The value of a stream that only says "it happened" (a finished command, a tick).

namespace ed::rx {

struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace ed::rx
