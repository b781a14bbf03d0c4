#pragma once
// A world on a platform (event system, taps, silent audio; the headless one draws too) with
// helpers to build little UI trees in code. Positions are canvas space: origin at the centre,
// y up. PresentationFixture, on the null platform, is for tests that never look at pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ed::test {

template <class OnPlatform>
class PresentationOn : public ::testing::Test {
 protected:
  PresentationOn() : world_(options()) {
    platform_.attach(world_);
    canvas_ = world_.createNode("Canvas");
    canvas_->addComponent<Canvas>();
  }
  ~PresentationOn() override { platform_.detach(world_); }

  static WorldOptions options() {
    WorldOptions o;
    o.flags["headless"] = "1";
    o.seed = 1;
    return o;
  }

  // A node under PARENT (the canvas by default) at POS with SIZE; with an Image (a raycast
  // target) unless IMAGE is false.
  Node* box(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr, bool image = true) {
    Node* n = world_.createNode(name, parent ? parent : canvas_);
    n->rect.position = pos;
    n->rect.size = size;
    if (image) n->addComponent<Image>();
    return n;
  }

  EventSystem& events() { return *world_.service<EventSystem>(); }
  TapService& taps() { return *world_.service<TapService>(); }
  bool tap(Node* n) {
    std::string why;
    bool ok = taps().tap(*n, why);
    why_ = why;
    return ok;
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) world_.step(NullPlatform::kFrame);
  }

  World world_;
  OnPlatform platform_;
  Node* canvas_ = nullptr;
  std::string why_;
};

using PresentationFixture = PresentationOn<NullPlatform>;
using DrawnPresentationFixture = PresentationOn<HeadlessPlatform>;

}  // namespace ed::test
