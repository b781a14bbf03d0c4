#pragma once
// Game time: seconds since the world began, advanced only by World::step, so headless runs and
// tests are deterministic and a 240-second rule is tested in microseconds.

namespace ed {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;

  double now() const { return now_; }
  float deltaTime() const { return delta_; }
  double fixedTime() const { return fixedTime_; }
  long frameCount() const { return frames_; }

 private:
  friend class World;
  double now_ = 0;
  float delta_ = 0;
  double fixedTime_ = 0;
  long frames_ = 0;
};

}  // namespace ed
