#pragma once
// Small value types of the rect transform and of colours.
#include <cmath>

namespace ed {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Local position of the pivot relative to the parent's centre, y up, in reference pixels.
struct RectTransform {
  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees about z, counter-clockwise
  Vec2 pivot{0.5f, 0.5f};
};

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace ed
