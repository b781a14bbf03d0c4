// Pictures decoded on the workers: taken back by the drawing thread, decoded ahead only while
// they fit in half of the picture budget, freed one a frame when let go, and refused pictures
// reported once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/log/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureDecoder.h"
#include "tests/support/SolidPng.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

constexpr size_t kPictureBytes = 64 * 64 * 4;

// Waits (a few seconds at most) until HELD reads N bytes.
template <class Held>
bool settlesAt(Held held, size_t n) {
  for (int i = 0; i < 500 && held() != n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return held() == n;
}

TEST(PictureDecoder, TakesBackWhatWorkersDecodedAndLeavesTheRestToTheCaller) {
  TempAssets assets;
  assets.write("a.png", solidPng(64, 64, 0xFF112233));
  assets.write("b.png", solidPng(64, 64, 0x80112233));
  assets.write("broken.png", "not a picture");
  LogCapture log;
  PictureDecoder decoder(2);
  for (const char* name : {"a", "b", "broken"})
    decoder.want(name, assets.path() + "/" + name + ".png", name, PictureDecoder::Urgency::Ahead);
  ASSERT_TRUE(settlesAt([&] { return decoder.bytesHeld(); }, 2 * kPictureBytes));
  auto a = decoder.take("a"), b = decoder.take("b"), broken = decoder.take("broken");
  ASSERT_TRUE(a && a->surface && b && b->surface);
  EXPECT_EQ(a->surface->format->format, PictureCache::kPixelFormat);
  EXPECT_TRUE(a->opaque);
  EXPECT_FALSE(b->opaque);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->surface, nullptr) << "refused on the worker: not for the caller to decode again";
  EXPECT_EQ(log.count("picture is not a readable PNG or JPEG: broken"), 1);
  EXPECT_EQ(decoder.bytesHeld(), 0u);
  EXPECT_FALSE(decoder.take("a")) << "taken once";
  EXPECT_FALSE(decoder.take("never asked for"));
  SDL_FreeSurface(a->surface);
  SDL_FreeSurface(b->surface);
}

// What of a picture shows: its pixels above alpha 0 with at least a transparent pixel round them,
// on multiples of 8, all of an opaque one, nothing of a blank one.
TEST(PictureDecoder, FindsTheInkOfAPicture) {
  struct Case {
    SDL_Rect block;  // filled in a 64 × 48 transparent picture; w 0: nothing
    Uint32 colour;
    SDL_Rect ink;
  } cases[] = {{{20, 10, 8, 4}, 0x01FFFFFF, {16, 8, 16, 8}},  // faintest alpha still shows
               {{17, 9, 6, 6}, 0x80112233, {16, 8, 8, 8}},    // no margin needed past a multiple
               {{16, 8, 8, 8}, 0x80112233, {8, 0, 24, 24}},   // a margin pixel takes the next one
               {{0, 0, 3, 45}, 0x80112233, {0, 0, 8, 48}},    // at the edge: no margin past it
               {{0, 0, 64, 48}, 0xFF112233, {0, 0, 64, 48}},  // opaque
               {{0, 0, 0, 0}, 0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    if (c.block.w > 0) SDL_FillRect(s, &c.block, c.colour);
    PictureDecoder::Decoded d = PictureDecoder::decodeBytes(pngOf(s), "ink");
    SDL_FreeSurface(s);
    ASSERT_NE(d.surface, nullptr);
    EXPECT_EQ(d.ink.x, c.ink.x) << c.block.x << "," << c.block.y;
    EXPECT_EQ(d.ink.y, c.ink.y) << c.block.x << "," << c.block.y;
    EXPECT_EQ(d.ink.w, c.ink.w) << c.block.x << "," << c.block.y;
    EXPECT_EQ(d.ink.h, c.ink.h) << c.block.x << "," << c.block.y;
    SDL_FreeSurface(d.surface);
  }
}

TEST(PictureDecoder, APictureStillQueuedIsTakenOffTheQueueForTheCallerToDecode) {
  TempAssets assets;
  assets.write("a.png", solidPng(64, 64, 0xFF112233));
  PictureDecoder decoder(0);  // no worker: everything stays queued
  decoder.want("a", assets.path() + "/a.png", "a", PictureDecoder::Urgency::Now);
  EXPECT_TRUE(decoder.holds("a"));
  EXPECT_FALSE(decoder.take("a")) << "no wait for a worker that has not begun";
  EXPECT_FALSE(decoder.holds("a"));
}

// SDL's frees counted while the counter lives; every call goes on to SDL's own.
class SdlFrees {
 public:
  SdlFrees() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, &SdlFrees::counted);
  }
  ~SdlFrees() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  int count() const { return count_; }

 private:
  static void counted(void* p) {
    ++count_;
    free_(p);
  }
  static inline SDL_malloc_func malloc_;
  static inline SDL_calloc_func calloc_;
  static inline SDL_realloc_func realloc_;
  static inline SDL_free_func free_;
  static inline std::atomic<int> count_ = 0;
};

TEST(PictureDecoder, PicturesLetGoAreFreedOneAtATimeAfterwardsWhileTheyHoldLittle) {
  TempAssets assets;
  assets.write("a.png", solidPng(64, 64, 0xFF112233));
  assets.write("b.png", solidPng(64, 64, 0xFF112233));
  PictureDecoder decoder(1);
  for (const char* name : {"a", "b"}) decoder.want(name, assets.path() + "/" + name + ".png", name, PictureDecoder::Urgency::Ahead);
  ASSERT_TRUE(settlesAt([&] { return decoder.bytesHeld(); }, 2 * kPictureBytes));
  SdlFrees frees;
  decoder.drop("a");
  decoder.drop("b");
  EXPECT_EQ(frees.count(), 0) << "the view opening that let them go frees neither";
  EXPECT_EQ(decoder.bytesHeld(), 0u);
  EXPECT_FALSE(decoder.holds("a"));
  decoder.freeLetGo();
  int one = frees.count();
  EXPECT_GT(one, 0);
  decoder.freeLetGo();
  int both = frees.count();
  EXPECT_GT(both, one) << "the second in the next frame";
  decoder.freeLetGo();
  EXPECT_EQ(frees.count(), both) << "nothing left to free";
  // One larger than all that may wait (a new level's list lets go of a whole level's pictures)
  // is freed at once, so the peak memory does not grow by it.
  assets.write("large.png", solidPng(2048, 1100, 0xFF112233));
  decoder.want("large", assets.path() + "/large.png", "large", PictureDecoder::Urgency::Ahead);
  ASSERT_TRUE(settlesAt([&] { return decoder.bytesHeld(); }, size_t(2048) * 1100 * 4));
  static_assert(size_t(2048) * 1100 * 4 > PictureDecoder::kLetGoBytes);
  decoder.drop("large");
  EXPECT_GT(frees.count(), both);
}

TEST(PictureCacheAhead, DecodesTheFirstPicturesNamedAheadWithinHalfTheBudgetAndMoreAsTheyAreDrawnAndLetsGoOfThoseNoLongerNamed) {
  TempAssets assets;
  std::vector<PictureUse> pictures;
  for (const char* name : {"one", "two", "three", "four", "five"}) {
    assets.write(std::string("pics/") + name + ".png", solidPng(64, 64, 0xFF445566));
    pictures.push_back({std::string("pics/") + name, {}});
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, PictureCache::kPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    PictureCache cache(renderer, 6 * kPictureBytes);
    cache.decodeAhead(pictures);
    ASSERT_TRUE(settlesAt([&] { return cache.bytesInUse(); }, 3 * kPictureBytes)) << "three fit in half the budget";
    ASSERT_NE(cache.get(PictureCache::Source::path("pics/one"), {64, 64}), nullptr);
    cache.endFrame();  // one is drawn now: room for the fourth
    EXPECT_TRUE(settlesAt([&] { return cache.bytesInUse(); }, 4 * kPictureBytes));
    for (const char* name : {"two", "three", "four"}) EXPECT_NE(cache.get(PictureCache::Source::path(std::string("pics/") + name), {64, 64}), nullptr);
    cache.endFrame();
    EXPECT_TRUE(settlesAt([&] { return cache.bytesInUse(); }, 5 * kPictureBytes)) << "and the fifth";
    // Another level's picture named instead, and drawn: the fifth, decoded ahead and never drawn,
    // has gone.
    assets.write("pics/six.png", solidPng(64, 64, 0xFF445566));
    cache.decodeAhead({{"pics/six", {}}});
    ASSERT_NE(cache.get(PictureCache::Source::path("pics/six"), {64, 64}), nullptr);
    EXPECT_EQ(cache.bytesInUse(), 5 * kPictureBytes);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// A picture that takes the cache over its budget writes over the texture of one of its size not
// drawn for a while, which goes, and draws as itself.
TEST(PictureCacheReuse, APictureOverTheBudgetTakesTheTextureOfOneOfItsSizeNotDrawnForAWhile) {
  TempAssets assets;
  assets.write("pics/red.png", solidPng(64, 48, 0xFFFF0000));
  assets.write("pics/green.png", solidPng(64, 48, 0xFF00FF00));
  assets.write("pics/blue.png", solidPng(64, 48, 0xFF0000FF));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, PictureCache::kPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    PictureCache cache(renderer, 64 * 48 * 4 * 3 / 2);  // room for one and a half
    auto get = [&](const char* sprite) { return cache.get(PictureCache::Source::path(sprite), {64, 48}); };
    SDL_Texture* red = get("pics/red")->texture;
    cache.endFrame();
    PictureCache::Picture* green = get("pics/green");
    EXPECT_NE(green->texture, red) << "the red one was drawn a moment ago";
    for (int frame = 0; frame < 60; ++frame) cache.endFrame(), get("pics/green");
    ASSERT_EQ(cache.size(), 1u) << "the red one has gone at the end of a frame";
    SDL_Texture* greenTexture = green->texture;
    for (int frame = 0; frame < 60; ++frame) cache.endFrame();
    PictureCache::Picture* blue = get("pics/blue");
    EXPECT_EQ(blue->texture, greenTexture);
    EXPECT_EQ(cache.size(), 1u);
    SDL_RenderCopy(renderer, blue->texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    EXPECT_EQ(static_cast<uint32_t*>(target->pixels)[24 * 64 + 32], 0xFF0000FFu);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace ed::test
