#pragma once
// The remove-ads condition of the ad flow settings: complete once "ads" reads 1.
class Condition {
 public:
  bool IsComplete() const;
};
