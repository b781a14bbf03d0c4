#pragma once
// The world's seedable pseudo-random generator (clock-seeded unless a seed is given).
#include <cstdint>
#include <random>

namespace ed {

class Random {
 public:
  void seed(uint64_t s) { engine_.seed(s), seed_ = s; }
  uint64_t seedUsed() const { return seed_; }
  int range(int minInclusive, int maxExclusive) {  // like the engines designers know
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  }
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
  uint64_t seed_ = 0;
};

}  // namespace ed
