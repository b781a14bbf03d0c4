#pragma once
// The eases the game's motion uses.
#include <cmath>

namespace ed {

enum class Ease { Linear, OutQuad, OutBack, InBack };

inline float applyEase(Ease ease, float t) {
  constexpr float s = 1.70158f;  // the classic overshoot
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
  }
  return t;
}

}  // namespace ed
