// Text textures: a label that goes on to another text gives the old one back at once (a typing
// dialogue line keeps one texture, not one per letter), unless another label drew that text in
// the same frame; a text nobody draws goes after ten seconds of frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/TextCache.h"

namespace ed::test {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  TextCacheTest()
      : target_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)) {}
  ~TextCacheTest() override {
    cache_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  TextCache::Text text(int width) {
    return {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, 10), width, 10};
  }
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  TextCache cache_;
  int line_ = 0, name_ = 0, other_ = 0;  // three labels
};

TEST_F(TextCacheTest, ALabelThatShowsANewTextGivesTheOldOneBack) {
  std::string typed;
  for (uint64_t frame = 1; frame <= 40; ++frame) {
    typed += 'a';
    ASSERT_EQ(cache_.find(typed, {&line_, false}, frame), nullptr);
    cache_.add(typed, {&line_, false}, text(int(typed.size())), frame);
    cache_.endFrame(frame);
  }
  EXPECT_EQ(cache_.size(), 1u);
  EXPECT_EQ(cache_.bytesInUse(), 40u * 10 * 4);
  EXPECT_NE(cache_.find(typed, {&line_, false}, 41), nullptr);
  // The outline's copy is the label's other text: both stay.
  cache_.add(typed + "/white", {&line_, true}, text(4), 41);
  EXPECT_NE(cache_.find(typed, {&line_, false}, 41), nullptr);
  EXPECT_EQ(cache_.size(), 2u);
}

TEST_F(TextCacheTest, ATextDrawnByAnotherLabelInTheSameFrameStays) {
  cache_.add("Back", {&name_, false}, text(4), 1);
  EXPECT_NE(cache_.find("Back", {&other_, false}, 1), nullptr);
  cache_.add("Next", {&name_, false}, text(4), 1);
  EXPECT_NE(cache_.find("Back", {&other_, false}, 2), nullptr);
  // Once nobody else draws it in that frame, it goes with the label that moves on.
  cache_.add("Later", {&other_, false}, text(5), 3);
  EXPECT_EQ(cache_.find("Back", {&name_, false}, 3), nullptr);
}

TEST_F(TextCacheTest, ATextNotDrawnForTenSecondsGoes) {
  cache_.add("resting", {&name_, false}, text(4), 1);
  cache_.endFrame(1 + TextCache::kKeepFrames);
  EXPECT_EQ(cache_.size(), 1u);
  cache_.endFrame(2 + TextCache::kKeepFrames);
  EXPECT_EQ(cache_.size(), 0u);
  EXPECT_EQ(cache_.bytesInUse(), 0u);
}

}  // namespace
}  // namespace ed::test
