/*
 * Builds test adverts as widget trees under one shared root and reports taps, rewards and closing
 * through the callbacks of the current full-screen advert. Banner, full-screen and native adverts
 * each have a slot, and replace() destroys the old tree when a new one takes it. A frame hook
 * drives tick(), which counts down to the reward; closeFullScreen() then tells the caller whether
 * it was earned.
 */
#include "engine/sdk/TestAdvertOverlay.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdk/TestWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ed::sdk {

namespace {

void onClick(Node* node, std::function<void()> action) { node->addComponent<Button>()->addClickListener(std::move(action)); }

// Reads two hex digits per channel, and a pair the text is too short for counts as 1.0.
// "#80ff0000" has nine characters, so 80 is the alpha (about 0.5) and the colour is red.
Color hex(const std::string& text) {
  auto channel = [&](size_t at) { return text.size() >= at + 2 ? std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f : 1.0f; };
  if (text.size() == 9) return {channel(3), channel(5), channel(7), channel(1)};  // #aarrggbb
  return {channel(1), channel(3), channel(5), 1};
}

const Color kAdvertYellow{1.0f, 0.84f, 0.2f, 1};

}  // namespace

TestAdvertOverlay::TestAdvertOverlay(World& world) : world_(world) {
  frameHook_ = world_.addFrameHook(FramePhase::AfterUpdate, [this] { tick(); });
}

// The hook's lambda holds this, so it must not outlive the overlay.
TestAdvertOverlay::~TestAdvertOverlay() { world_.removeFrameHook(frameHook_); }

Node* TestAdvertOverlay::root() {
  // Builds the root on first use, and again if the reference no longer yields a node.
  if (Node* live = root_.get()) return live;
  Node* node = TestWidgets::canvasRoot(world_, kRootName, kSortOrder);
  root_ = node;
  return node;
}

void TestAdvertOverlay::replace(Ref<Node>& slot, Node* node) {
  if (Node* old = slot.get()) world_.destroy(old);
  slot = node;
}

// ---- full screen

void TestAdvertOverlay::showFullScreen(FullScreenAd ad) {
  // Ends an advert still on screen first, so its onClosed runs with its own reward result before
  // ad_ and rewarded_ are overwritten.
  closeFullScreen();
  ad_ = std::move(ad);
  Node* screen =
      TestWidgets::box(world_, root(), "fullScreen", {0, 0}, Canvas::referenceSize(), {0.05f, 0.05f, 0.08f, 0.94f});
  replace(fullScreen_, screen);
  Node* body = TestWidgets::box(world_, screen, "advert", {0, 20}, {900, 460}, {0.16f, 0.18f, 0.3f, 1});
  TestWidgets::label(world_, body, "TEST ADVERT", {0, 150}, {860, 90}, 64, kAdvertYellow);
  TestWidgets::label(world_, body, ad_.kind + " · placement " + ad_.placementId, {0, 60}, {860, 50}, 28);
  TestWidgets::label(world_, body, "Shown by the simulated ad SDK. No real advert, no real money.", {0, 0}, {860, 40},
                     22, {0.8f, 0.8f, 0.85f, 1});
  onClick(body, [this] {
    if (ad_.onClicked) ad_.onClicked();
  });
  rewarded_ = false;
  // At game time 40 with a 5 second wait this is 45. A negative wait means no reward, and 0 earns
  // it in the tick() call below.
  rewardAt_ = ad_.rewardAfterSeconds >= 0 ? world_.time().now() + ad_.rewardAfterSeconds : -1;
  if (rewardAt_ >= 0)
    countdownLabel_ = TestWidgets::label(world_, body, "", {0, -120}, {860, 60}, 34, kAdvertYellow)->node();
  // Lies outside the body, whose right edge is at 450 while this box starts at 540, so closing
  // does not count as an advert click.
  Node* close = TestWidgets::box(world_, screen, "close", {580, 300}, {80, 80}, {0.85f, 0.25f, 0.2f, 1});
  TestWidgets::label(world_, close, "X", {0, 0}, {80, 80}, 44);
  onClick(close, [this] { closeFullScreen(); });
  tick();
}

void TestAdvertOverlay::tick() {
  if (rewardAt_ < 0 || !fullScreen_) return;
  double left = rewardAt_ - world_.time().now();
  auto* text = countdownLabel_ ? countdownLabel_->getComponent<Text>() : nullptr;
  if (left > 0) {
    // Rounded up, so 3.8 seconds left reads as 4 and the text does not show 0 while waiting.
    if (text) text->text = "Reward in " + std::to_string(int(std::ceil(left))) + " s";
    return;
  }
  // Cleared before the callback, so the reward is reported once. Closing earlier also clears it,
  // and the advert then reports false.
  rewardAt_ = -1;
  rewarded_ = true;
  if (text) text->text = "Reward earned. Close the advert to go on.";
  if (ad_.onRewardEarned) ad_.onRewardEarned();
}

void TestAdvertOverlay::closeFullScreen() {
  if (!fullScreen_) return;
  replace(fullScreen_, nullptr);
  rewardAt_ = -1;
  // Taken out and ad_ reset before the call, so a callback that opens the next advert does not
  // have its data wiped.
  auto closed = std::move(ad_.onClosed);
  ad_ = {};
  if (closed) closed(rewarded_);
}

// ---- banner

void TestAdvertOverlay::showBanner(const std::string& placementId, BannerPosition position, int widthPx, int) {
  // The SDK's banner area spans the bottom (or top); the test advert in it is a leaderboard strip.
  float y = position == BannerPosition::Top ? Canvas::kReferenceHeight / 2 - 45 : -Canvas::kReferenceHeight / 2 + 45;
  // The 45 in y is half the strip's height of 90, which puts its outer edge on the canvas edge.
  Node* strip = TestWidgets::box(world_, root(), "banner", {0, y}, {728, 90}, {0.16f, 0.18f, 0.3f, 0.97f});
  TestWidgets::label(world_, strip, "TEST ADVERT · banner " + placementId, {0, 0}, {700, 80}, 28, kAdvertYellow);
  replace(banner_, strip);
}

void TestAdvertOverlay::hideBanner() { replace(banner_, nullptr); }

// ---- native

void TestAdvertOverlay::showNative(const std::string& placementId, const AdNativeLayout& layout) {
  // The layout is in screen pixels from the top-left; the canvas is in reference units, y up.
  const auto& c = layout.container;
  float scale = c.width > 0 ? Canvas::kReferenceWidth / float(c.width) : 1;
  // Turns a top-left pixel position into a centre offset from the parent's middle. At scale 2 in a
  // 200 by 100 parent, an element at (10, 5) sized 20 by 10 lands at (-60, 30).
  auto centreOf = [&](const AdNativeLayout::Element& e, float parentW, float parentH) {
    return Vec2{(e.x + e.width / 2.0f) * scale - parentW / 2, parentH / 2 - (e.y + e.height / 2.0f) * scale};
  };
  Vec2 size{c.width * scale, c.height * scale};
  Vec2 at{(c.x + c.width / 2.0f) * scale - Canvas::kReferenceWidth / 2,
          Canvas::kReferenceHeight / 2 - (c.y + c.height / 2.0f) * scale};
  Node* panel = TestWidgets::box(world_, root(), "native", at, size, hex(c.background));
  auto part = [&](const char* name, const AdNativeLayout::Element& e, const std::string& text) {
    Node* n = TestWidgets::box(world_, panel, name, centreOf(e, size.x, size.y), {e.width * scale, e.height * scale},
                               hex(e.background));
    if (!text.empty())
      TestWidgets::label(world_, n, text, {0, 0}, n->rect.size, int(e.textSize * scale), hex(e.textColor));
  };
  part("icon", layout.appIcon, "TEST");
  part("mainImage", layout.mainImage, "TEST ADVERT · native " + placementId);
  part("title", layout.title, "Test native advert");
  part("description", layout.description, "Shown by the simulated ad SDK");
  part("callToAction", layout.callToAction, "Install");
  part("adLogo", layout.adLogo, "AD");
  // Swapped in once complete; the previous panel is destroyed here.
  replace(native_, panel);
}

void TestAdvertOverlay::clearNative() { replace(native_, nullptr); }

}  // namespace ed::sdk
