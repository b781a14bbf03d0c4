#pragma once
// The null platform (--platform null: the level solver, walkthroughs and every test that never
// looks at pixels): no SDL, no window, nothing drawn and no screenshots. The world gets what
// every platform gives (device facts, the event system, taps) and silent audio that knows each
// clip's length; input comes only from taps (scripts, tests). Time moves by a fixed 1/60 s per
// frame. Nothing above the drawing layer measures text, so drawing nothing needs no font.
//
//   auto platform = ed::Platform::create("null");   // or ed::NullPlatform directly
//   platform->attach(world);
#include "engine/core/Platform.h"

namespace ed {

class NullPlatform : public Platform {
 public:
  static constexpr float kFrame = 1.0f / 60;

  bool attach(World& world) override;
  void detach(World& world) override;
  bool pumpEvents(World& world) override;
  void present(World& world) override {}
  float frameDelta() override { return kFrame; }
};

}  // namespace ed
